/*
 * Turns button clicks into changes of the player's data, the time scale or the running level.
 * Handlers with a field read it through `TypedNumber` and stop before any change when it gives
 * nothing. Level changes are written to `UserData` before a load is requested. Outside the
 * gameplay scene, `GoToGameplay` leads there through the splash screen.
 */
#include "tools/cheat_panel.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/ui/text_field.h"
#include "foundation/lives_manager.h"
#include "foundation/user_data.h"
#include "foundation/utils.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_manager.h"
#include "screens/framework/ui_manager.h"
#include "tools/typed_number.h"

namespace tindrel {
namespace {

bool IsInGameplay() {
    return Scenes::Get().ActiveName() == "MAIN";
}

void GoToGameplay() {
    // Not run here but handed to the splash screen as a callback.
    const auto load = [] {
        GameManager::Instance()->LoadScene(Configs::SCENE_INDEX::MAIN, false);
        UIManager::Instance()->ShowHeartTimer(false);
    };
    UIManager::Instance()->ShowSplashScreen(load, {}, true);
}

void StepLevel(int step) {
    // The level stops at the first one. From level 8 with 8 unlocked, a step of -1 makes both 7,
    // while a step of 1 makes the current level 9 and leaves 8 unlocked.
    const int level = std::max(Utils::SaturatingAdd(UserData::CurrentLevel(), step), Configs::START_LEVEL);
    UserData::SetCurrentLevel(level);
    // A load plays the higher of the current and the unlocked level, which would undo a step down.
    UserData::SetUnlockedLevel(std::min(UserData::UnlockedLevel(), level));
    if (!IsInGameplay()) GoToGameplay();
}

}  // namespace

void CheatPanel::OnToggleClick() {
    _parts.container->SetActive(!_parts.container->IsActiveSelf());
}

void CheatPanel::OnAddCoin() {
    const std::optional<int> coins = TypedNumber(*_parts.coinInput);
    if (!coins) return;
    // A negative number takes coins away, but not below zero: 100 coins and a typed -250 leave 0.
    // The toast still names the typed number.
    UserData::SetCoin(std::max(Utils::SaturatingAdd(UserData::Coin(), *coins), 0));
    UIManager::Instance()->ShowToast(fmt::format("Added {0} coins!", *coins));
}

void CheatPanel::OnAddHeart() {
    const std::optional<int> lives = TypedNumber(*_parts.heartInput);
    if (!lives) return;
    LivesManager::UpdateLives(*lives, "cheat", "cheat");
    UIManager::Instance()->ShowToast(fmt::format("Added {0} lives!", *lives));
}

void CheatPanel::OnClickTimeScale() {
    if (const std::optional<int> scale = TypedNumber(*_parts.timeScaleInput)) ApplyTimeScale(*scale);
}

void CheatPanel::OnSetLevel() {
    const std::optional<int> level = TypedNumber(*_parts.levelInput);
    if (!level || *level < Configs::START_LEVEL) return;

    UserData::SetCurrentLevel(*level);
    UserData::SetUnlockedLevel(*level);
    if (IsInGameplay()) {
        // The scene is already open, so the running level is taken down before the new one is
        // loaded into it.
        GameController::Instance()->UnloadLevel();
        GameController::Instance()->LoadLevel(false);
    } else {
        GoToGameplay();
    }
    UIManager::Instance()->ShowToast(fmt::format("Loaded level {0}!", *level));
}

void CheatPanel::OnClickNextLevel() {
    StepLevel(1);
}

void CheatPanel::OnClickPreviousLevel() {
    StepLevel(-1);
}

void CheatPanel::OnWin() {
    // Without a game controller there is no game to win, and the click does nothing.
    if (const Ref<GameController> game = GameController::Instance()) game->WinGame();
}

}  // namespace tindrel
