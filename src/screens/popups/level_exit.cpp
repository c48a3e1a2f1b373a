/*
 * Ends an attempt at a level on behalf of the popups. Reload and GoHome abandon the level at once,
 * then hand the splash screen a callback that closes the popups and makes the switch. Retry
 * settles the question of lives first and goes on to Reload if there was one to play with.
 * LogLevelEnd takes its figures from the level that is loaded, so it has to run before that level
 * is replaced.
 */
#include "screens/popups/level_exit.h"

#include <fmt/format.h>

#include "foundation/lives_manager.h"
#include "foundation/user_data.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"
#include "screens/framework/ui_manager.h"
#include "services/sdk/sdk_manager.h"
#include "services/statistics/level_statistics.h"
#include "services/statistics/player_statistics.h"

namespace tindrel::LevelExit {
namespace {

LevelStatisticData RecordOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::WIN: return {.result = "win", .loseBy = "null"};
        case Outcome::NO_MORE_SPACES: return {.result = "lose", .loseBy = "no_more_spaces"};
        case Outcome::REPLAY: return {.result = "lose", .loseBy = "replay"};
        case Outcome::QUIT: return {.result = "quit", .loseBy = "null"};
    }
    // Only a value outside the enumerators gets here, and it yields a default record.
    return {};
}

void Abandon() {
    if (const auto game = GameController::Instance()) game->AbandonLevel();
}

/// A level can be lost beneath another popup, which must not follow the player out of it.
void ClosePopups() {
    for (const auto& open : UIManager::Instance()->OpenPopups()) open.second->Dismiss(true);
}

}  // namespace

void LogLevelEnd(Outcome outcome) {
    const LevelController* level = LoadedLevel();
    // With no level loaded, nothing is reported and the win streak is left alone too.
    if (!level) return;
    // Everything but a win passes false, so a replay or a quit counts against the streak just as a
    // loss does.
    PlayerStatistics::Instance().UpdateWinStreak(outcome == Outcome::WIN);

    LevelStatisticData record = RecordOf(outcome);
    record.mode = GameController::Instance()->IsHardLevel() ? "hard" : "normal";
    record.durationPlay = level->GetPlayTime();
    record.itemTotal = level->TotalShooter();
    // Shooters still in the list are those not cleared: of 40 in total with 12 left, 28 are
    // reported. The cast keeps the subtraction signed.
    record.itemCleared = level->TotalShooter() - static_cast<int>(level->Shooters().size());
    record.boosterUsed = level->BoosterCount();
    record.reviveUsed = level->ReviveCount();
    LevelStatistics::Instance().LogLevelEnd(record);
}

void Track(std::string_view what) {
    QuorvaneSDK::SDKManager::AddTrackingEvent(fmt::format("{}_level_{}", what, UserData::CurrentLevel()));
}

bool Retry() {
    if (!LivesManager::IsInfinityLives()) {
        // The count is tested before the spend, so the last life still buys an attempt. With none,
        // the level is abandoned here because Reload, which would do it, is not reached.
        if (LivesManager::Lives() <= 0) {
            Abandon();
            UIManager::Instance()->ShowGetMoreLivesPopup();
            return false;
        }
        LivesManager::UseLevelLife("finish_level_lose");
    }
    Reload();
    return true;
}

void Reload() {
    // Abandoning cannot wait for the callback, since the level could otherwise still be decided
    // before the splash screen runs it.
    Abandon();
    const auto reload = [] {
        ClosePopups();
        GameController::Instance()->UnloadLevel();
        GameController::Instance()->LoadLevel(false);
        UIManager::Instance()->ShowHeartTimer(false);
    };
    UIManager::Instance()->ShowSplashScreen(reload, {}, false);
}

void GoHome() {
    Abandon();
    const auto leave = [] {
        ClosePopups();
        GameManager::Instance()->LoadScene(Configs::SCENE_INDEX::HOME, false);
        UIManager::Instance()->ShowHeartTimer(true);
    };
    UIManager::Instance()->ShowSplashScreen(leave, {}, true);
}

}  // namespace tindrel::LevelExit
