/*
 * Gives lives in two ways, one for a watched ad or a refill for coins. Both end in GrantAndClose,
 * which adds the lives, closes the popup and, if SetData asked for it, goes on into the level.
 */
#include "screens/popups/buy_heart_view.h"

#include "engine/core/time.h"
#include "foundation/lives_manager.h"
#include "foundation/user_data.h"
#include "screens/framework/feedback.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/home_ui.h"
#include "screens/popups/coin_records.h"
#include "screens/popups/level_exit.h"

namespace tindrel {
namespace {

// Stands in when SetData gave no detail for the coin record. The changes to the lives themselves
// are always reported under it.
constexpr std::string_view DETAIL = "home_lives";

/// Tells the player so when there is no room for another life.
bool RefuseIfFull() {
    const bool isFull = LivesManager::Lives() >= Configs::MAX_LIVES;
    if (isFull) UIManager::Instance()->ShowToast("You have full lives!");
    return isFull;
}

}  // namespace

void BuyHeartView::SetData(bool continuePlaying, std::string_view placementDetail) {
    _continuePlaying = continuePlaying;
    _placementDetail = placementDetail;
}

void BuyHeartView::OnGetFreeClick() {
    if (!IsAllowClick) return;
    PlayButtonSound();
    // Asked before the ad, so that nobody watches one for a life that has no room.
    if (RefuseIfFull()) return;
    WatchAd(AD_PLACEMENT, [this] {
        UserData::SetLastFreeHeartsTime(Time::UnixSeconds());
        GrantAndClose(1, "watch_ads", "get_heart_ad");
    });
}

void BuyHeartView::OnBuyHeartClick() {
    if (!IsAllowClick) return;
    PlayButtonSound();
    // A balance equal to the price is enough. With less, the shop opens once the popup has hidden.
    if (UserData::Coin() < REFILL_PRICE) return OnClickHide(true, [] { UIManager::Instance()->CallShowShop("lives"); });
    if (RefuseIfFull()) return;

    // Nothing is taken until both refusals are behind. The balance gets the negative price, the
    // record the positive one.
    UserData::AddCoin(-REFILL_PRICE);
    LogResourceCoin(REFILL_PRICE, "buy_lives");
    GrantAndClose(Configs::MAX_LIVES, "exchange", "get_heart_gold");
}

void BuyHeartView::OnClickClose() {
    OnClickHide(true);
    PlayButtonSound();
}

void BuyHeartView::LogResourceCoin(int amount, std::string_view reason) const {
    const std::string_view page = CoinRecords::HomePlacement();
    const std::string_view detail = _placementDetail.empty() ? DETAIL : _placementDetail;
    Reporting::Get().LogResourceSpend(page.empty() ? CoinRecords::InLevel(amount, reason)
                                                   : ResourceStatisticData::Coins(amount, page, detail, reason));
}

void BuyHeartView::GrantAndClose(int lives, std::string_view reason, std::string_view event) {
    LivesManager::UpdateLives(lives, DETAIL, reason);
    LevelExit::Track(event);
    Dismiss(true);
    if (!_continuePlaying || LivesManager::IsInfinityLives()) return;

    // The level's life comes out of those just granted, so after an ad the new life may be spent
    // at once.
    LivesManager::UseLevelLife(DETAIL);
    HomeUI::EnterLevel();
}

}  // namespace tindrel
