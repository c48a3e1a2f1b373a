/*
 * Steers a running game by button names and by what is on the screen, not by a fixed script.
 * TakeTour sets the order: start, home screen if there is one, level, way out. Its helpers pass
 * lists of names to PressWhatIsThere, which skips those not shown, so one list can serve several
 * outcomes. Waits come after the presses because the next step looks at the screen as it then is.
 */
#include "endurance/tour.h"

#include "content/services/house_ad_view.h"
#include "drive/level_play.h"
#include "engine/core/random.h"
#include "engine/render/bitmap.h"
#include "screens/framework/loading_screen.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/home_ui.h"

namespace tindrel {
namespace {

constexpr double GLANCE_SECONDS = 0.7;
constexpr double LOADING_SECONDS = 20;
constexpr int MOVES = 6;

// The home screen can exist while a loading screen is up or input is blocked, and it does not
// count as reached until both are over.
bool IsAtHome() {
    return HomeUI::Exists() && !UIManager::Instance()->IsInputBlocked() && !World::Get().Find<LoadingScreen>();
}

void AwaitLevelOrHome(Session& session) {
    if (!session.RunUntil([] { return LevelPlay::IsTakingTaps() || IsAtHome(); }, LOADING_SECONDS)) {
        throw DriveError("the game comes to neither a level nor the home screen");
    }
}

void PressWhatIsThere(Session& session, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        // Asked again for every name, since the press before may have opened or closed a view. The
        // order of the names therefore matters.
        const std::vector<std::string> shown = session.Buttons();
        // Buttons are looked up without their number, "NavBarBtn.OnClick#0" as
        // "NavBarBtn.OnClick", while Press gets the full name.
        if (std::ranges::count(shown, name.substr(0, name.find('#'))) == 0) continue;
        session.Press(name);
        session.Wait(GLANCE_SECONDS);
    }
}

void ClaimWhatIsFree(Session& session) {
    PressWhatIsThere(session,
                     {"DailyTaskItemView.OnClickClaim", "DailyTaskView.OnClickClaim", "DailyTaskView.OnClickClose"});
    if (UIManager::Instance()->OpenPopups().contains("RewardView")) session.Wait(4 * GLANCE_SECONDS);
    PressWhatIsThere(session, {"RewardView.OnClaimReward", "NavBarBtn.OnClick#0", "ShopView.OnClickClaimVideoCoin"});
    // The result is ignored on purpose: if the ad is still up after 20 seconds, the tour goes on.
    std::ignore = session.RunUntil([] { return !World::Get().Find<HouseAdView>(); }, LOADING_SECONDS);
    PressWhatIsThere(session, {"NavBarBtn.OnClick#1"});
}

// Stops early once the level takes no more taps. A turn without a good place still counts and
// waits, so the loop ends even on a stuck board.
void MakeMoves(Session& session, int count) {
    for (; count > 0 && LevelPlay::IsTakingTaps(); --count) {
        PressWhatIsThere(session, {"RateView.OnClickClose", "TutorialManager.NextStep"});
        if (const std::optional<Vec2> place = LevelPlay::GoodPlace()) session.Tap(*place);
        session.Wait(GLANCE_SECONDS);
    }
}

void PlayALittle(Session& session) {
    MakeMoves(session, MOVES / 2);
    // Whichever views the booster opens, the rest of the list buys or closes its way back to the
    // board.
    PressWhatIsThere(session, {fmt::format("BtnBooster.OnClickBooster#{}", Random::Range(0, 3)), "GetView.OnClickCoin",
                               "ShopView.OnClickClose", "GetView.OnClickClose", "SpeedUpBtn.OnClick"});
    MakeMoves(session, MOVES / 2);
}

void PlayToTheEnd(Session& session) {
    // Just an upper bound, as MakeMoves returns when the level stops taking taps.
    MakeMoves(session, 4 * LevelFile::MAX_SHOOTERS);
    session.Wait(4 * GLANCE_SECONDS);
    PressWhatIsThere(session, {"WinView.OnClickNextLevel", "NoSpaceView.OnUseCoinClick"});
    session.Wait(4 * GLANCE_SECONDS);
}

}  // namespace

bool TakeTour(Session& session, Tour tour) {
    session.Launch();
    AwaitLevelOrHome(session);
    // A launch may lead straight into a level, and then there is no home screen to visit.
    if (IsAtHome()) {
        PressWhatIsThere(session, {"HomeUI.OnClickDailyTask"});
        if (tour.draws) session.Capture();
        ClaimWhatIsFree(session);
        PressWhatIsThere(session, {"HomeUI.OnPlayClick", "BuyHeartView.OnBuyHeartClick"});
        AwaitLevelOrHome(session);
    }
    // The wait above is also content with the home screen, so a level that did not open ends the
    // tour here.
    if (!LevelPlay::IsTakingTaps()) return false;

    if (tour.draws) session.Capture();
    tour.playsToTheEnd ? PlayToTheEnd(session) : PlayALittle(session);
    PressWhatIsThere(session, {"GameUI.OnSettingClick", "SettingGameplayView.OnHomeClick"});
    return true;
}

}  // namespace tindrel
