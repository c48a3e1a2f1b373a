/*
 * Prepares what popups need to report coins: a record with the loaded level's progress, and a home
 * placement in which the shop page counts as "remove_ads_view".
 */
#include "screens/popups/coin_records.h"

#include "gameplay/flow/loaded_level.h"
#include "screens/home/home_ui.h"

namespace tindrel::CoinRecords {

ResourceStatisticData InLevel(int amount, std::string_view reason) {
    return ResourceStatisticData::Coins(amount, "in_level", InLevelDetail(), reason);
}

std::string_view HomePlacement() {
    const Ref<HomeUI> home = HomeUI::Instance();
    if (!home) return {};
    return home->CurrentIndex() == HomeUI::SHOP_PAGE ? "remove_ads_view" : "home";
}

}  // namespace tindrel::CoinRecords
