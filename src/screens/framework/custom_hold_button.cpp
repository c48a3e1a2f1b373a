/*
 * Times a press on unscaled time and raises an event once it has lasted 0.25 seconds; letting go
 * earlier prevents it.
 */
#include "screens/framework/custom_hold_button.h"

#include "engine/core/time.h"

namespace tindrel {
namespace {

constexpr float HOLD_TIME = 0.25f;

}  // namespace

void CustomHoldButton::OnPointerDown() {
    _pointerDownTime = 0;
    _isPointerDown = true;
    _holdFired = false;
    OnTouchBegan.Raise();
}

void CustomHoldButton::OnUpdate() {
    if (!_isPointerDown || _holdFired) return;
    _pointerDownTime += Time::UnscaledDelta();
    _holdFired = _pointerDownTime >= HOLD_TIME;
    if (_holdFired) OnHoldTriggered.Raise();
}

void CustomHoldButton::Release() {
    // Up and exit may both follow one press; the first clears the flag and the second raises
    // nothing.
    if (std::exchange(_isPointerDown, false)) OnTouchReleased.Raise();
}

}  // namespace tindrel
