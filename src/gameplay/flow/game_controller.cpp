/*
 * Takes a level from the scene's creation to its win. Creation builds the HUD and starts the first
 * load. From then on each finished shooter lowers a count, and at zero CheckWin clears the screen
 * and sends the belt out, with WinGame as the callback. WinGame stores the progress, opens the win
 * view and unloads the level.
 */
#include "gameplay/flow/game_controller.h"

#include "engine/core/time.h"
#include "engine/render/drawable.h"
#include "foundation/event_manager.h"
#include "foundation/screen_overlay.h"
#include "foundation/user_data.h"
#include "foundation/utils.h"
#include "gameplay/belt/block_row_controller.h"
#include "gameplay/belt/spline_controller.h"
#include "gameplay/belt/spline_movement_manager.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/flow/asset_manager.h"
#include "gameplay/flow/feedback.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/level_hud.h"
#include "gameplay/flow/level_popups.h"
#include "gameplay/flow/loaded_level.h"
#include "services/sdk/qv_data.h"

namespace tindrel {

using QuorvaneSDK::QV_Data;
namespace QV_Config = QuorvaneSDK::QV_Config;

void GameController::OnCreate() {
    Singleton::OnCreate();
    ShotMood::Connect(*this);

    // Index 1 is the alternative HUD. A list too short for the index builds none.
    const std::size_t hud = ScreenOverlay::Get().IsEnableAltUI() ? 1 : 0;
    if (hud < _parts.listGameUI.size()) Instantiate(_parts.listGameUI[hud]);
    SetPlaneMaterial();
    LoadLevel(false);
}

void GameController::SetPlaneMaterial() {
    if (!_parts.planeRenderer) return;
    _parts.planeRenderer->SetMaterial(AssetManager::Instance()->GetGroundMaterial(ScreenOverlay::Get().ThemeIndex()));
}

void GameController::SetCurrentBooster(BOOSTER_STATE booster) {
    using enum BOOSTER_STATE;
    _currentBooster = booster;

    const BootersData* described = nullptr;
    if (booster == MOVE_SHOOTER) described = _parts.dataBooters.Find(Configs::BOOSTER_TYPE::MOVE);
    if (booster == SUPPER_BOOSTER) described = _parts.dataBooters.Find(Configs::BOOSTER_TYPE::SUPER);
    // NONE, or a booster that the data lacks, shows default texts instead of following a null
    // pointer.
    const BootersData texts = described ? *described : BootersData{};
    LevelHud::Get().ShowBoosterDescription(booster, booster != NONE, texts.useDescription, texts.title, texts.icon);

    if (GridController* grid = LoadedGrid()) grid->SetBoosterAnimation(_currentBooster == MOVE_SHOOTER);
}

bool GameController::IsHardLevel() const {
    return _currentLevel && _currentLevel->TypeLevel() != Configs::TYPE_LEVEL::NORMAL;
}

float GameController::GetLevelProgress() const {
    // The count is 0 between levels, so this also keeps the division below from a zero total. With
    // 20 shooters loaded and 5 left, the result is 1 - 5/20 = 0.75.
    if (_activeShootersCount <= 0) return 1;
    return 1 - static_cast<float>(_activeShootersCount) / static_cast<float>(_levelShooterCount);
}

void GameController::OnRowClaimed(const BlockRowController& row) {
    if (row.IsMainRow()) ++_countRowEmpty;
}

void GameController::OnRowRefilled(const BlockRowController& row) {
    if (row.IsMainRow()) --_countRowEmpty;
}

void GameController::OnShooterFinished() {
    if (_isGameWon) return;
    --_activeShootersCount;
    CheckWin();
}

void GameController::CheckWin() {
    // An unloaded level leaves the count at 0 too, so the test for a level is what stops a win
    // between levels.
    if (_activeShootersCount > 0 || !_currentLevel) return;

    // An armed booster's panel would stay up behind the win popup.
    if (_currentBooster != BOOSTER_STATE::NONE) SetCurrentBooster(BOOSTER_STATE::NONE);
    SplineMovementManager::Instance()->ActiveArrow(false);
    _currentLevel->MoveMap(false);
    LevelHud::Get().AnimUIInGame(false);
    if (LevelPopups::Get().CloseGetView()) Time::SetScale(1);
    _currentLevel->SplineController()->MoveOutBelt([this] { WinGame(); });
}

void GameController::WinGame() {
    // The belt's callback comes later than CheckWin, and a screen may have abandoned or unloaded
    // the level by then, so everything is tested again.
    if (_isGameWon || !_isAllowWinLose || !_currentLevel) return;
    _isGameWon = true;
    EventManager::OnCompleteLevel->Raise(true);
    Feedback::Vibrate(VibrationType::Medium);
    // Winning level 7 unlocks 8. The current level stays at 7 until LoadLevel takes the larger of
    // the two.
    UserData::SetUnlockedLevel(Utils::SaturatingAdd(UserData::CurrentLevel(), 1));
    LoadNextLevel();
}

void GameController::LoadNextLevel() {
    LevelPopups::Get().ShowWinView();
    UnloadLevel();
}

bool GameController::IsShowRating() {
    return QV_Data::GetBoolData(QV_Config::REMOTE_RATING_POPUP) && !UserData::CheckUniqueKey(Configs::IS_RATED) &&
           UserData::CurrentLevel() == QV_Data::GetIntData(QV_Config::REMOTE_RATING_LOCATION);
}

void GameController::CheckRatingCondition() {
    if (!IsShowRating()) return;
    LevelPopups::Get().ShowRateView();
    // Set as the view opens, whatever the player answers, so the question is not asked again.
    UserData::SetUniqueKey(Configs::IS_RATED);
}

}  // namespace tindrel
