/*
 * Reports the loss as the popup appears, then leaves the next step to LevelExit: Retry for another
 * attempt, GoHome for the home screen.
 */
#include "screens/popups/lose_view.h"

#include "foundation/lives_manager.h"
#include "gameplay/flow/level_hud.h"
#include "screens/framework/feedback.h"
#include "screens/popups/level_exit.h"

namespace tindrel {

void LoseView::SetData() {
    LevelExit::Track("lose");
    if (LivesManager::Lives() == 0) LevelExit::Track("out_of_heart");
}

void LoseView::OnShow() {
    Popup::OnShow();
    LevelHud::Get().DisableEffectBooster();
    // The report reads the loaded level, so it is made on showing, before either button can have
    // that level replaced.
    LevelExit::LogLevelEnd(LevelExit::Outcome::NO_MORE_SPACES);
}

void LoseView::OnTryAgainClick() {
    if (!IsAllowClick) return;
    OnClickHide(true);
    PlayButtonSound();
    LevelExit::Retry();
}

void LoseView::OnHomeClick() {
    if (!IsAllowClick) return;
    OnClickHide(true);
    PlayButtonSound();
    LevelExit::GoHome();
}

}  // namespace tindrel
