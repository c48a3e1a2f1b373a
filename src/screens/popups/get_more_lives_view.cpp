/*
 * Gives lives for a rewarded ad or for coins. Both ways end in GrantAndRetry, which closes the
 * popup, adds the lives and starts the next attempt, while closing by hand goes home.
 */
#include "screens/popups/get_more_lives_view.h"

#include "foundation/lives_manager.h"
#include "foundation/reporting.h"
#include "foundation/user_data.h"
#include "gameplay/flow/level_hud.h"
#include "screens/framework/feedback.h"
#include "screens/framework/ui_manager.h"
#include "screens/popups/level_exit.h"

namespace tindrel {

void GetMoreLivesView::OnShow() {
    Popup::OnShow();
    LevelHud::Get().DisableEffectBooster();
}

void GetMoreLivesView::OnGetMoreClick() {
    if (!IsAllowClick) return;
    WatchAd(AD_PLACEMENT, [this] {
        LevelExit::Track("get_heart_ad");
        GrantAndRetry(1, "watch_ads");
        PlayButtonSound();
    });
}

void GetMoreLivesView::OnRefillClick() {
    if (!IsAllowClick) return;
    PlayButtonSound();
    // The balance is tested before anything is taken, so exactly 900 coins are enough and 899 lead
    // to the shop with nothing spent.
    if (UserData::Coin() < REFILL_PRICE) return UIManager::Instance()->CallShowShop("lives");

    UserData::AddCoin(-REFILL_PRICE);
    LogResourceCoin(REFILL_PRICE, "buy_lives");
    LevelExit::Track("get_heart_gold");
    GrantAndRetry(Configs::MAX_LIVES, "exchange");
}

void GetMoreLivesView::OnClickClose() {
    if (!IsAllowClick) return;
    OnClickHide(true);
    PlayButtonSound();
    LevelExit::GoHome();
}

void GetMoreLivesView::LogResourceCoin(int amount, std::string_view reason) {
    // The reports have always had the blank after this placement.
    Reporting::Get().LogResourceSpend(
        ResourceStatisticData::Coins(amount, "finish_level ", "finish_level_lose", reason));
}

void GetMoreLivesView::GrantAndRetry(int lives, std::string_view reason) {
    Dismiss(true);
    // Lives must go in before the retry, which reads the count: after an ad, one is added here and
    // Retry spends it. The other way round, Retry would find none and ask for more lives again.
    LivesManager::UpdateLives(lives, "finish_level_lose", reason);
    LevelExit::Retry();
}

}  // namespace tindrel
