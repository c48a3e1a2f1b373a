/*
 * Answers the presses on the in-level settings. A handler first checks `IsAllowClick`, then starts
 * the hide, and only after that acts on the level or the UI.
 */
#include "screens/popups/setting_views.h"

#include "foundation/lives_manager.h"
#include "gameplay/flow/game_controller.h"
#include "screens/framework/feedback.h"
#include "screens/framework/ui_manager.h"
#include "screens/popups/level_exit.h"

namespace tindrel {

void SettingGameplayView::OnClickClose() {
    if (!IsAllowClick) return;
    OnClickHide(true);
    UIManager::Instance()->ShowHeartTimer(false);
}

void SettingGameplayView::OnRestartClick() {
    if (!IsAllowClick) return;
    OnClickHide(true);
    // With finite lives the restart popup takes over, and neither the replay log nor the reload
    // below is reached.
    if (!LivesManager::IsInfinityLives()) return UIManager::Instance()->ShowRestartPopup();
    LevelExit::LogLevelEnd(LevelExit::Outcome::REPLAY);
    LevelExit::Reload();
}

void SettingGameplayView::OnHomeClick() {
    if (!IsAllowClick) return;
    OnClickHide(true);
    LevelExit::LogLevelEnd(LevelExit::Outcome::QUIT);
    LevelExit::GoHome();
    GameController::Instance()->UnloadLevel();
    PlayButtonSound();
}

}  // namespace tindrel
