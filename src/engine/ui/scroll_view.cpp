/*
 * Moves the content by its anchored y, which runs from 0 at the top to Range at the bottom. Drag
 * moves it at once and also sums the distance, from which OnUpdate derives a velocity. After
 * EndDrag, OnUpdate either springs the content back between its ends or lets it glide on that
 * velocity.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/time.h"

namespace tindrel {
namespace {

/// The share of a drag that the content follows beyond its ends.
constexpr float OVERDRAG = 0.3f;

// Rates of exponential decay, a second.
constexpr float GLIDE_DECAY = 3;
constexpr float SPRING_RATE = 14;
constexpr float VELOCITY_SMOOTHING = 20;

constexpr float RESTING_SPEED = 5;

// The share of the remaining way to cover this frame, so that the pace does not depend on the
// frame rate: rate 14 over 0.02 seconds gives 1 - e^-0.28, about 0.24.
float Settled(float rate) {
    return 1 - std::exp(-rate * Time::UnscaledDelta());
}

}  // namespace

float ScrollView::NormalizedPosition() const {
    // With a range of 400, an offset of 100 gives 0.75. Content that fits has no range to divide
    // by and counts as showing its top.
    return Range() > 0 ? 1 - Offset() / Range() : 1;
}

void ScrollView::SetNormalizedPosition(float position) {
    _velocity = 0;
    _content->SetAnchoredY((1 - position) * Range());
}

void ScrollView::Drag(float distance) {
    const bool beyondEnd = Offset() < 0 || Offset() > Range();
    _dragging = true;
    _draggedThisFrame += distance;
    _content->SetAnchoredY(Offset() + distance * (beyondEnd ? OVERDRAG : 1));
}

void ScrollView::Scroll(float distance) {
    _velocity = 0;
    _content->SetAnchoredY(std::clamp(Offset() + distance, 0.0f, Range()));
}

void ScrollView::OnAttach() {
    Widget::OnAttach();
    Frame().TakesPointer = true;
    Frame().ClipsChildren = true;
    _content = Rect::Of(AddRect(Self(), Band(Anchor::TOP, 0), "Content"));
}

void ScrollView::OnUpdate() {
    const float step = Time::UnscaledDelta();
    const float dragged = std::exchange(_draggedThisFrame, 0);
    const float within = std::clamp(Offset(), 0.0f, Range());

    if (_dragging) {
        // A frame without movement feeds in 0, so holding still before letting go takes the glide
        // away. A step of 0 is skipped because it would be divided by.
        if (step > 0) _velocity = Lerp(_velocity, dragged / step, Settled(VELOCITY_SMOOTHING));
    } else if (within != Offset()) {
        // A glide that overshoots an end lands here on the next frame and loses its speed, so it
        // cannot push against the spring.
        _velocity = 0;
        _content->SetAnchoredY(Lerp(Offset(), within, Settled(SPRING_RATE)));
    } else if (std::abs(_velocity) > RESTING_SPEED) {
        _content->SetAnchoredY(Offset() + _velocity * step);
        _velocity *= 1 - Settled(GLIDE_DECAY);
    }
}

float ScrollView::Range() const {
    return std::max(_content->Size().y - Frame().Size().y, 0.0f);
}

}  // namespace tindrel
