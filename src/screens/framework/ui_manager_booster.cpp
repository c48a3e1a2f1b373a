#include "screens/framework/ui_manager.h"
#include "screens/popups/get_view.h"

namespace tindrel {

void UIManager::ShowGetView(BtnBooster& booter, std::function<void(bool isAds)> callback, bool isAllowCoin) {
    auto* offer = Open<GetView>(Layer::OVERLAY);
    if (!offer) return;
    offer->SetData(booter, std::move(callback), isAllowCoin);
    LogShown(offer->ReportedName());
}

}  // namespace tindrel
