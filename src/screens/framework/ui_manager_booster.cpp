/*
 * Opens the booster offer popup, moving the callback into it along with the coin option.
 */
#include "screens/framework/ui_manager.h"
#include "screens/popups/get_view.h"

namespace tindrel {

void UIManager::ShowGetView(BtnBooster& booter, std::function<void(bool isAds)> callback, bool isAllowCoin) {
    Show<GetView>(booter, std::move(callback), isAllowCoin);
}

}  // namespace tindrel
