/*
 * Routes the frame's pointer events to controls and scroll views, and its text to the focused
 * field. BeginFrame fits the canvases before it handles events, so that hit tests work on fitted
 * canvases; EndFrame lets the layouts arrange themselves after changes. Down records a press, Move
 * follows it and Up ends it, and presses are told apart by pointer, so several can be held at
 * once.
 */
#include "engine/ui/ui.h"

#include <cmath>

#include "engine/core/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_query.h"

namespace tindrel {
namespace {

// Canvas units.
constexpr float DRAG_THRESHOLD = 20;
constexpr float WHEEL_STEP = 120;

// Asks only the topmost node hit, so a T that is covered by an unrelated node taking the pointer
// is not found.
template <class T>
T* Under(Vec2 screenPoint) {
    const Node* hit = UiQuery::HitTest(screenPoint);
    return hit ? hit->GetInParents<T>() : nullptr;
}

/// The height of a pixel in the view's own units; 0 when it does not show.
float UnitsPerPixel(const ScrollView& view) {
    const auto* canvas = view.Self().GetInParents<Canvas>();
    // The length of the y axis is the pixels that one unit spans: at 2 pixels a unit the result is
    // 0.5. A view scaled to nothing gives 0 instead of a division by zero.
    const float pixels = canvas ? glm::length(canvas->PlacementOf(view.Self()).yAxis) : 0;
    return pixels > 0 ? 1 / pixels : 0;
}

}  // namespace

void Ui::Focus(TextField* field) {
    if (_focused) _focused->SetFocused(false);
    _focused = field;
    if (_focused) _focused->SetFocused(true);
}

void Ui::BeginFrame() {
    for (Overlay* overlay : Overlay::All()) {
        if (auto* canvas = dynamic_cast<Canvas*>(overlay)) canvas->Fit();
    }
    for (const PointerEvent& event : Input::Events()) Handle(event);

    // Comes after the events, so a field that they made unusable loses the keyboard before this
    // frame's text is handed out.
    if (_focused && !_focused->IsUsable()) Focus(nullptr);
    if (_focused && !Input::Text().empty()) _focused->Type(Input::Text());
    Display::Get().wishes.textInput = _focused;
}

void Ui::EndFrame() {
    for (Layout* layout : Layout::All()) layout->ArrangeIfChanged();
}

void Ui::Handle(const PointerEvent& event) {
    using enum PointerEvent::Kind;
    const auto press = std::ranges::find(_presses, event.pointer, &Press::pointer);

    if (event.kind == WHEEL) {
        if (auto* view = InputEnabled ? Under<ScrollView>(event.position) : nullptr)
            view->Scroll(-event.wheel * WHEEL_STEP);
    } else if (event.kind == MOVE) {
        if (press != _presses.end()) Move(*press, event.position);
    } else {
        // A second DOWN means that the UP was lost, as when the window lost the mouse.
        if (press != _presses.end()) {
            // Taken out of the list before Up runs, so the control's callbacks find the press
            // already gone and Up does not depend on an element of the vector.
            const Press ended = std::move(*press);
            _presses.erase(press);
            Up(ended, event);
        }
        if (event.kind == DOWN && InputEnabled) Down(event);
    }
}

void Ui::Down(const PointerEvent& event) {
    auto* control = Under<Control>(event.position);
    // An unusable control gets no callbacks, but the scroll view is still recorded below, so a
    // list can be dragged by it.
    if (control && !control->IsUsable()) control = nullptr;
    if (control != _focused) Focus(nullptr);

    _presses.push_back({event.pointer, event.position, control, Under<ScrollView>(event.position)});
    if (control) control->OnPointerDown();
}

void Ui::Move(Press& press, Vec2 position) {
    if (press.scroll) {
        const float distance = (position.y - press.position.y) * UnitsPerPixel(*press.scroll);
        // Until the threshold is passed, the position stays where the press began, so small moves
        // add up: 12 units and then 9 make 21, which starts the drag and moves the content by all
        // 21.
        press.dragging = press.dragging || std::abs(distance) > DRAG_THRESHOLD;
        if (press.dragging) {
            press.scroll->Drag(distance);
            press.position = position;
        }
    }
    // Dragging the view counts as leaving the control. The flag is not reset when the pointer
    // returns, so the control gets one exit at the most and no click from this press.
    if (press.control && !press.left && (press.dragging || Under<Control>(position) != press.control)) {
        press.left = true;
        press.control->OnPointerExit();
    }
}

void Ui::Up(const Press& press, const PointerEvent& event) {
    if (press.scroll) press.scroll->EndDrag();
    if (press.control) press.control->OnPointerUp();

    // A press can also be ended by an event other than UP, such as a second DOWN; the control is
    // then released without a click. Whether it is usable is asked after OnPointerUp, which may
    // have changed that.
    const bool stayed = event.kind == PointerEvent::Kind::UP && !press.left;
    if (stayed && press.control && press.control->IsUsable() && Under<Control>(event.position) == press.control) {
        press.control->OnPointerClick();
    }
}

}  // namespace tindrel
