/*
 * Makes the last offer before a level counts as lost. SetData chooses the buttons from remote
 * settings; coins or a watched ad lead to Rescue, and giving up leads to the lose popup. Rescue
 * does what both kinds share and calls MakeRoom for the rest, where NoSpaceView adds to the deck
 * and UnstuckGridView raises a choice without a shooter. The constructors supply the names used
 * for events, spending and ads.
 */
#include "screens/popups/rescue_views.h"

#include "engine/ui/alpha_group.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/event_manager.h"
#include "foundation/user_data.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"
#include "screens/framework/feedback.h"
#include "screens/framework/ui_manager.h"
#include "screens/popups/coin_records.h"
#include "screens/popups/level_exit.h"
#include "services/sdk/qv_data.h"

namespace tindrel {

using QuorvaneSDK::QV_Data;
namespace QV_Config = QuorvaneSDK::QV_Config;

namespace {

constexpr float PEEK_FADE_SECONDS = 0.25f;

}  // namespace

void RescueView::SetData() {
    // _isHold is the remote permission to look at the board, not the press itself; whether the
    // player is holding now is kept in _isInteracted.
    _isHold = QV_Data::GetBoolData(QV_Config::REMOTE_SEE_THE_BOARD);
    _isInteracted = false;
    LevelExit::Track(_names.shownEvent);

    const bool offersAd = QV_Data::GetBoolData(QV_Config::REMOTE_REWARD_IN_NO_SPACE);
    _parts.frameGiveUp->SetActive(!offersAd);
    _parts.frameReward->SetActive(offersAd);
    _parts.txtHold->SetActive(_isHold);
    // Undoes a fade that a look at the board may have left from an earlier showing.
    _parts.btnHold->Alpha = 1;
}

void RescueView::OnUseCoinClick() {
    if (!TakesPresses()) return;
    // Exactly 900 coins are enough. Below that, the shop and a toast come up and the method
    // returns before the payment.
    if (UserData::Coin() < PRICE) {
        UIManager::Instance()->CallShowShop("revive");
        UIManager::Instance()->ShowToast("Not enough golds!");
        return;
    }
    UserData::AddCoin(-PRICE);
    LogResourceCoin(PRICE, _names.spendReason);
    Rescue();
}

void RescueView::OnAdClick() {
    if (TakesPresses()) WatchAd(_names.adPlacement, [this] { Rescue(); });
}

void RescueView::OnGiveUpClick() {
    if (!TakesPresses()) return;
    PlayButtonSound();
    // The check for a loss is stopped before the popup starts to hide, because the loss is now
    // settled by the player's choice.
    if (LevelController* level = LoadedLevel()) level->StopCheckLose();
    // The callback captures nothing, so it does not depend on this popup still being there when it
    // runs.
    OnClickHide(true, [] { UIManager::Instance()->ShowLoseGameView(); });
}

void RescueView::OnHoldView(bool isHold) {
    if (!IsAllowClick || !_isHold) return;
    _isInteracted = isHold;
    for (AlphaGroup* group : {_shell.panel.Get(), _parts.btnHold.Get()}) {
        // A quick release asks for the fade back while the fade out is still running. Without the
        // kill, two tweens would pull the same alpha in opposite directions.
        Tweens::Kill(group);
        Tweens::Fade(*group, isHold ? 0 : 1, PEEK_FADE_SECONDS).Unscaled();
    }
}

void RescueView::LogResourceCoin(int amount, std::string_view reason) {
    Reporting::Get().LogResourceSpend(CoinRecords::InLevel(amount, reason));
}

void RescueView::Rescue() {
    PlayButtonSound();
    if (LevelController* level = LoadedLevel()) {
        // The level is revived first, so MakeRoom works on one that is already back in play.
        level->OnRevive();
        MakeRoom(*level);
    }
    LevelExit::Track(_names.rescuedEvent);
    Dismiss(true);
    UIManager::Instance()->ShowHeartTimer(false);
}

NoSpaceView::NoSpaceView(Shell shell, Parts parts)
    : RescueView(std::move(shell), std::move(parts),
                 {.shownEvent = "out_of_space",
                  .rescuedEvent = "get_space",
                  .spendReason = "buy_spaces",
                  .adPlacement = "revive_no_space"}) {}

void NoSpaceView::MakeRoom(LevelController& level) {
    level.GridController()->AddDeck();
}

UnstuckGridView::UnstuckGridView(Shell shell, Parts parts)
    : RescueView(std::move(shell), std::move(parts),
                 {.shownEvent = "stuck_grid",
                  .rescuedEvent = "unstuck_grid",
                  .spendReason = "buy_zip",
                  .adPlacement = "revive_zip_bag"}) {}

void UnstuckGridView::MakeRoom(LevelController& /*level*/) {
    // Null means a turn on which no shooter was chosen, so whatever listens to OnShooterChoice has
    // to accept it.
    EventManager::OnShooterChoice->Raise(nullptr);
}

}  // namespace tindrel
