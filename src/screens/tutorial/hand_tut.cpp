/*
 * Loops a hand hint that fades in while it shrinks from 1.3 to 0.8, rests for half a second and
 * starts over, until the component is disabled.
 */
#include "screens/tutorial/hand_tut.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace tindrel {
namespace {

constexpr float TIME_EFFECT = 0.35f;
constexpr float RAISED_SCALE = 1.3f;
constexpr float PRESSED_SCALE = 0.8f;
constexpr float PRESS_SECONDS = 0.5f;

}  // namespace

void HandTut::FocusAnim() {
    Image& hand = *_parts.hand;
    // The sequence never ends by itself, so a repeated call would otherwise leave two of them
    // driving the same hand.
    Tweens::Kill(this);
    Tweens::NewSequence(*this)
        .Append(Tweens::Fade(hand, 1, TIME_EFFECT).From(0).SetEase(Ease::IN_CUBIC))
        .Join(Tweens::Scale(hand.Self(), PRESSED_SCALE, TIME_EFFECT).From(Vec3(RAISED_SCALE)).SetEase(Ease::IN_CUBIC))
        .AppendInterval(PRESS_SECONDS)
        .SetLoops(Tween::FOREVER);
}

void HandTut::OnDisable() {
    Tweens::Kill(this);
}

}  // namespace tindrel
