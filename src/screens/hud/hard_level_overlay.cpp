/*
 * Plays the banner as one sequence: it slides in from the left, its icon pops up from nothing, and
 * after a second's stay it is switched off.
 */
#include "screens/hud/hard_level_overlay.h"

#include "engine/tween/tweens.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_tweens.h"
#include "screens/hud/game_ui.h"

namespace tindrel {
namespace {

constexpr float START_X = -1000;
constexpr float REST_X = 7.3f;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float ICON_SECONDS = 0.3f;
constexpr float STAY_SECONDS = 1;

}  // namespace

void HardLevelOverlay::PlayAnim() {
    if (!GameUI::IsHardLevel()) return;
    Rect& banner = *_parts.overlayRect;
    banner.Self().SetActive(true);
    // The end of an earlier run would switch the banner off in the middle of this one.
    Tweens::Kill(this);
    Tweens::NewSequence(*this)
        .Append(Tweens::Slide(banner, Axis::X, REST_X, SLIDE_SECONDS).From(START_X).SetEase(Ease::OUT_BACK))
        .Append(Tweens::Scale(_parts.icon->Self(), 1, ICON_SECONDS).From(Vec3(0)).SetEase(Ease::OUT_BACK))
        .AppendInterval(STAY_SECONDS)
        .AppendCallback([&banner] { banner.Self().SetActive(false); });
}

}  // namespace tindrel
