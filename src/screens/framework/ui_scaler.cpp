/*
 * Chooses the canvas match from the shape of the display, on creation and whenever
 * `OnCheckReSolution` is raised while enabled.
 */
#include "screens/framework/ui_scaler.h"

#include "engine/core/display.h"
#include "engine/ui/canvas.h"
#include "foundation/event_manager.h"

namespace tindrel {
namespace {

constexpr float TALLEST_SQUAT_RATIO = 1.7f;

}  // namespace

void UIScaler::CheckResolution() {
    // 1080 by 1920 gives about 1.78 and matches width (0); 1536 by 2048 gives 1.33 and matches
    // height (1).
    const bool isSquat = Display::Size().y / Display::Size().x <= TALLEST_SQUAT_RATIO;
    Self().Get<Canvas>()->SetMatch(isSquat ? 1 : 0);
}

void UIScaler::OnEnable() {
    EventManager::OnCheckReSolution->Subscribe(this, &UIScaler::CheckResolution);
}

void UIScaler::OnDisable() {
    EventManager::OnCheckReSolution->Unsubscribe(this);
}

}  // namespace tindrel
