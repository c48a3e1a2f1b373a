/*
 * Counts a label from the number it shows to a new one, frame by frame on unscaled time, or sets
 * it at once.
 */
#include "screens/framework/animate_text.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "foundation/text_utils.h"

namespace tindrel {
namespace {

constexpr double DURATION = 1;

}  // namespace

Label& AnimateText::MyTex() const {
    return *Self().Get<Label>();
}

void AnimateText::SetText(int value, bool isAnimate) {
    StopAllRoutines();
    if (isAnimate && Self().IsActive()) {
        Run(CountTo(value));
    } else {
        Show(value);
    }
}

Routine AnimateText::CountTo(int value) {
    const double start = _currentValue;
    for (double elapsed = 0; elapsed < DURATION;) {
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
        // Rounded up, so a count from 0 to 10 shows 3 after a quarter of a second. The cap at 1
        // makes the last frame land on the value itself.
        Show(static_cast<int>(std::ceil(std::lerp(start, value, std::min(elapsed / DURATION, 1.0)))));
    }
}

void AnimateText::Show(int value) {
    _currentValue = value;
    MyTex().SetText(Utils::FormatNumber(value));
}

}  // namespace tindrel
