/*
 * Opens the popups that belong to a level, its end and the player's lives, most of them by a plain
 * call to `Show`. The others add a condition or a step: the win view first takes down the gameplay
 * settings, the losing view comes after the level's end is reported, and the coin and heart popups
 * check what is already on screen.
 */
#include "foundation/event_manager.h"
#include "foundation/lives_manager.h"
#include "screens/framework/ui_manager.h"
#include "screens/hud/btn_booster.h"
#include "screens/popups/buy_coin_view.h"
#include "screens/popups/buy_heart_view.h"
#include "screens/popups/get_more_lives_view.h"
#include "screens/popups/get_view.h"
#include "screens/popups/lose_view.h"
#include "screens/popups/notice_views.h"
#include "screens/popups/rescue_views.h"
#include "screens/popups/restart_view.h"
#include "screens/popups/setting_views.h"
#include "screens/popups/win_view.h"

namespace tindrel {
namespace {

constexpr int WIN_COINS = 40;

}  // namespace

void UIManager::ShowWinView() {
    // Opened in the very frame of the win, it would offer to restart a level that is gone.
    Dismiss<SettingGameplayView>(true);
    Show<WinView>(WIN_COINS);
}

void UIManager::ShowGameplaySettingPopup() {
    Show<SettingGameplayView>();
}

void UIManager::ShowHomeSettingPopup() {
    Show<SettingHomeView>();
}

void UIManager::ShowNoSpacePopup() {
    Show<NoSpaceView>();
}

void UIManager::ShowUnstuckGridPopup() {
    Show<UnstuckGridView>();
}

void UIManager::ShowLoseGameView() {
    // Raised before the view opens, so subscribers have handled the loss by the time it appears.
    EventManager::OnCompleteLevel->Raise(false);
    Show<LoseView>();
}

void UIManager::ShowRestartPopup() {
    Show<RestartView>();
}

void UIManager::ShowIncomingAdsView() {
    Show<IncomingAdsView>();
}

void UIManager::ShowCancelView() {
    Show<CancelView>();
}

void UIManager::ShowGetMoreLivesPopup() {
    Show<GetMoreLivesView>();
}

void UIManager::ShowBuyCoinPopup() {
    // A booster button that is in use keeps this popup shut just as the win view does; the request
    // is dropped, not postponed.
    if (IsPopupShowing<WinView>() || IsPopupShowing<BuyCoinView>() || BtnBooster::BoosterInUse()) return;
    Show<BuyCoinView>();
}

void UIManager::ShowBuyHeartPopup(bool continuePlaying, std::string_view placementDetail) {
    if (!IsPopupShowing<BuyHeartView>()) Show<BuyHeartView>(continuePlaying, placementDetail);
}

// Does nothing while lives are infinite. `ShowBuyHeartPopup` has no such check, so callers that go
// there directly must make their own.
void UIManager::ShowBuyHeartView() {
    if (!LivesManager::IsInfinityLives()) ShowBuyHeartPopup(false, "");
}

bool UIManager::CloseGetView() {
    return Dismiss<GetView>(true);
}

}  // namespace tindrel
