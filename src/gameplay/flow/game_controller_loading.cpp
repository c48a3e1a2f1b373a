/*
 * Loads, binds and unloads one level at a time. LoadLevel drops the old level and requests the
 * next; a failed request is repeated at the plain address, and if that fails too the level is
 * skipped. After three failed levels in a row the player's progress and life are given back and
 * the home scene opens. Each unload raises a ticket, which makes any older request stale.
 */
#include "data/level_variants.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "foundation/lives_manager.h"
#include "foundation/screen_overlay.h"
#include "foundation/user_data.h"
#include "foundation/utils.h"
#include "gameplay/belt/block_transfer_manager.h"
#include "gameplay/belt/spline_movement_manager.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/input_manager.h"
#include "gameplay/flow/asset_manager.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/level_hud.h"
#include "services/sdk/sdk_manager.h"
#include "services/statistics/level_statistics.h"
#include "services/statistics/player_statistics.h"

namespace tindrel {
namespace {

using QuorvaneSDK::SDKManager;

constexpr int MAX_FAILED_LEVELS = 3;

void TrackStart(int level) {
    SDKManager::AddTrackingEvent(fmt::format("start_level_{}", level));
    const std::string playedFlag = fmt::format("level_played_{}", level);
    // The flag is kept per level: the first start sends the "gd_start" event, and later ones send
    // "replay" in its place.
    if (UserData::CheckUniqueKey(playedFlag)) {
        SDKManager::AddTrackingEvent(fmt::format("replay_level_{}", level));
        return;
    }
    SDKManager::AddTrackingEvent(fmt::format("gd_start_level_{}", level));
    UserData::SetUniqueKey(playedFlag);
}

void LogLevelStart(std::string_view mode) {
    PlayerStatistics::Instance().UpdateUserProperty(USER_PROPERTY::CURRENT_LEVEL);
    PlayerStatistics::Instance().UpdateUserProperty(USER_PROPERTY::CURRENT_MODE, mode);
    LevelStatistics::Instance().LogLevelStart(mode, 0);
}

}  // namespace

void GameController::LoadLevel(bool isError) {
    // Must come before the request below, which captures the ticket that this call raises.
    UnloadLevel();
    _isAllowWinLose = true;
    // Never behind the unlocked level: with 4 current and 6 unlocked, level 6 loads. The address
    // below is built from this value.
    UserData::SetCurrentLevel(std::max(UserData::CurrentLevel(), UserData::UnlockedLevel()));
    if (const auto input = InputManager::Instance()) input->AllowClick = true;
    _countRowEmpty = 0;

    const std::string key = isError ? LevelAddress(UserData::CurrentLevel()) : GetLevelPath();
    Log::Info("===========> Level Name {}", key);
    LevelHud::Get().OnUpdateUI();
    LevelHud::Get().AnimUIInGame(true);
    IsUsingSuperBooster = false;

    // A level placed in the scene is bound and set up at once. It skips OnAssetLoadComplete, so it
    // is neither moved nor logged as a level start.
    if (_parts.levelTest) {
        Bind(*_parts.levelTest);
        _currentLevel->SetData();
        SetCurrentBooster(BOOSTER_STATE::NONE);
        return;
    }

    if (_parts.textDebug) _parts.textDebug->SetText(key);
    // The ticket is copied now and compared on arrival. A stale result is not bound, but its node
    // exists all the same and has to be released.
    AssetManager::InstantiateAsynch(key, this, [this, key, isError, ticket = _loadTicket](Node* loaded) {
        if (ticket == _loadTicket) {
            OnLoadFinished(loaded, key, isError);
        } else if (loaded) {
            AssetManager::ReleaseByAddress(*loaded);
        }
    });
}

void GameController::OnLoadFinished(Node* loaded, const std::string& key, bool isError) {
    if (loaded) {
        loaded->Name = key;
        _failedLoads = {};
        OnAssetLoadComplete(*loaded->Get<LevelController>());
    } else if (isError) {
        SkipFailedLevel();
    } else {
        // The plain address gets its turn even if it was the one that just failed, so a level
        // without a variant is tried twice before it is skipped.
        LoadLevel(true);
    }
}

// Only a load that binds counts as a start: the tries before it, and the levels skipped on the way, never began.
void GameController::Bind(LevelController& level) {
    LivesManager::KeepLevelLife();
    TrackStart(UserData::CurrentLevel());
    _currentLevel = level;
    // Both start equal, so progress starts at 0; only the active count falls afterwards.
    _activeShootersCount = _levelShooterCount = static_cast<int>(level.Shooters().size());
}

void GameController::OnAssetLoadComplete(LevelController& level) {
    Bind(level);
    level.Self().SetLocalPosition(Vec3(0));
    SplineMovementManager::Instance()->ResetSpeed();
    SetCurrentBooster(BOOSTER_STATE::NONE);
    IsDoneEffect = false;
    _isHighShootSound = false;

    level.MoveMap(true);
    LevelHud::Get().UpdateBoosterUI();
    ScreenOverlay::Get().DisableSplashScreen({});
    // IsHardLevel reads the current level, so this has to follow Bind.
    LogLevelStart(IsHardLevel() ? "hard" : "normal");
    if (_parts.isSkipCheckBelt) level.SetData();
}

void GameController::SkipFailedLevel() {
    // Only the first failure of a run saves the progress, before the skips overwrite it. If levels
    // 7, 8 and 9 fail, 7 is saved, 8 and 9 are unlocked in turn, and the third failure goes back
    // to 7.
    if (_failedLoads.count++ == 0) {
        _failedLoads.currentLevel = UserData::CurrentLevel();
        _failedLoads.unlockedLevel = UserData::UnlockedLevel();
    }
    if (_failedLoads.count == MAX_FAILED_LEVELS) {
        GiveUpLoading();
        return;
    }
    UserData::SetUnlockedLevel(Utils::SaturatingAdd(UserData::CurrentLevel(), 1));
    LoadLevel(false);
}

void GameController::GiveUpLoading() {
    // Both values must go back: LoadLevel takes the larger, so an unlocked level left at 9 would
    // lead straight to a level that failed.
    UserData::SetCurrentLevel(_failedLoads.currentLevel);
    UserData::SetUnlockedLevel(_failedLoads.unlockedLevel);
    _failedLoads = {};
    LivesManager::ReturnLevelLife();

    ScreenOverlay::Get().ShowToast("Level could not be loaded");
    ScreenOverlay::Get().SetToggleBlockScreen(false);
    GameManager::Instance()->LoadScene(Configs::SCENE_INDEX::HOME, true,
                                       [] { ScreenOverlay::Get().DisableSplashScreen({}); });
    ScreenOverlay::Get().ShowHeartTimer(true);
}

void GameController::UnloadLevel() {
    // Raised even when no level is bound, since a load may still be under way.
    ++_loadTicket;
    // Cleared first, so whatever asks for the current level during the teardown gets null.
    LevelController* level = std::exchange(_currentLevel, nullptr);
    if (!level) return;

    const Ref<SplineMovementManager> belt = SplineMovementManager::Instance();
    belt->ActiveArrow(false);
    belt->ClearAllRows();
    belt->ClearAllArrows();
    BlockTransferManager::Instance()->ClearAll();
    AssetManager::Instance()->DiscardAllActiveBullets();
    if (GridController* grid = level->GridController()) {
        grid->GridElements.clear();
        grid->QueueElements.clear();
    }
    AssetManager::ReleaseByAddress(level->Self());
    // Else the cache would keep an entry for each of its colliders that was ever hit.
    if (const auto input = InputManager::Instance()) input->ClearElementCache();

    _isGameWon = false;
    // With no active shooters GetLevelProgress reads 1 until the next bind.
    _activeShootersCount = 0;
    // A jump or a super shot that was cut short never gets to undo these.
    AllowAddDeck = true;
    IsUsingSuperBooster = false;
}

}  // namespace tindrel
