#include "screens/popups/coin_records.h"

#include <fmt/format.h>

#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"
#include "screens/home/home_ui.h"

namespace tindrel::CoinRecords {

ResourceStatisticData InLevel(int amount, std::string_view reason) {
    // A level can be won, and so unloaded, beneath a popup that does not pause it.
    constexpr int FINISHED = 100;
    const LevelController* level = LoadedLevel();
    const int progression = level ? level->Progression() : FINISHED;
    return ResourceStatisticData::Coins(amount, "in_level", fmt::format("in_level_{}", progression), reason);
}

std::string_view HomePlacement() {
    const Ref<HomeUI> home = HomeUI::Instance();
    if (!home) return {};
    return home->CurrentIndex() == HomeUI::SHOP_PAGE ? "remove_ads_view" : "home";
}

}  // namespace tindrel::CoinRecords
