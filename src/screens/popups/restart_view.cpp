/*
 * Restarts through LevelExit::Retry once confirmed, and adds an "out_of_heart" event when Retry
 * answers false.
 */
#include "screens/popups/restart_view.h"

#include "screens/framework/feedback.h"
#include "screens/popups/level_exit.h"

namespace tindrel {

void RestartView::OnConfirmClick() {
    if (!IsAllowClick) return;
    OnClickHide(true);
    PlayButtonSound();
    if (!LevelExit::Retry()) LevelExit::Track("out_of_heart");
    // Logged as a replay whether or not a life was left; the figures come from the level still
    // loaded at this point.
    LevelExit::LogLevelEnd(LevelExit::Outcome::REPLAY);
}

}  // namespace tindrel
