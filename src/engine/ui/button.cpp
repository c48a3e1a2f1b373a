/*
 * Tweens the button's face between its rest pose and a lower, flatter one.
 */
#include "engine/ui/button.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace tindrel {
namespace {

constexpr float SUNK_Y = -8;
constexpr Vec3 SUNK_SCALE{0.97f, 0.92f, 1};
constexpr float SINK_SECONDS = 0.05f;
constexpr float RISE_SECONDS = 0.16f;

}  // namespace

void Button::SetPressed(bool pressed) {
    if (!_face) return;
    const float seconds = pressed ? SINK_SECONDS : RISE_SECONDS;
    const Ease ease = pressed ? Ease::OUT_QUAD : Ease::OUT_BACK;
    // A quick tap comes back here before the first tweens end, and two sets would then pull the
    // same scale and position both ways.
    Tweens::Kill(_face);
    Tweens::Scale(*_face, pressed ? SUNK_SCALE : Vec3(1), seconds).SetEase(ease).Unscaled();
    Tweens::Slide(Rect::Of(*_face), Axis::Y, pressed ? SUNK_Y : 0, seconds).SetEase(ease).Unscaled();
}

}  // namespace tindrel
