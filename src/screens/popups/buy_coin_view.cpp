/*
 * Requests the free coins and, once they are granted, reports them and closes. This view adds no
 * coins to the balance itself.
 */
#include "screens/popups/buy_coin_view.h"

#include <fmt/format.h>

#include "screens/framework/feedback.h"
#include "screens/framework/ui_manager.h"
#include "screens/popups/coin_records.h"
#include "screens/popups/get_view.h"
#include "screens/popups/level_exit.h"
#include "screens/popups/restart_view.h"
#include "screens/popups/setting_views.h"
#include "screens/shop/free_coins.h"

namespace tindrel {

void BuyCoinView::SetData() {
    UIManager& ui = *UIManager::Instance();
    ui.Dismiss<GetView>(false);
    ui.Dismiss<SettingGameplayView>(false);
    ui.Dismiss<RestartView>(false);
}

void BuyCoinView::OnGetFree() {
    if (!IsAllowClick) return;
    PlayButtonSound();
    FreeCoins::Request({this, &BuyCoinView::OnGranted});
}

void BuyCoinView::OnClickClose() {
    OnClickHide(true);
    PlayButtonSound();
}

// An empty home placement selects the in-level record. Otherwise the detail is built from the
// page, so a page "shop" would give "shop_coins"; the detail passed in is not used.
void BuyCoinView::LogResourceCoin(int amount, std::string_view /*detail*/, std::string_view reason) {
    const std::string_view page = CoinRecords::HomePlacement();
    Reporting::Get().LogResourceEarn(
        page.empty() ? CoinRecords::InLevel(amount, reason)
                     : ResourceStatisticData::Coins(amount, page, fmt::format("{}_coins", page), reason));
}

// Runs only when the request is granted, so a request that comes to nothing leaves the popup open
// and reports nothing.
void BuyCoinView::OnGranted() {
    LevelExit::Track(fmt::format("get_gold_{}", FreeCoins::AMOUNT));
    LogResourceCoin(FreeCoins::AMOUNT, {}, "watch_ads");
    Dismiss(true);
}

}  // namespace tindrel
