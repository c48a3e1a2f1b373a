/*
 * Turns what was posted since the last frame into this frame's events, text and primary pointer,
 * with Track updating the touching fingers event by event.
 */
#include "engine/core/input.h"

#include <utility>

#include "engine/core/display.h"

namespace tindrel {

void Input::BeginFrame() {
    _text = std::exchange(_postedText, {});
    _primaryDown.reset();
    _events.clear();
    for (const PointerEvent& event : _posted) {
        if (Track(event)) _events.push_back(event);
    }
    _posted.clear();
}

bool Input::Track(const PointerEvent& event) {
    using enum PointerEvent::Kind;
    const bool isFinger = event.pointer != PointerEvent::MOUSE;
    if (isFinger && event.kind == DOWN && (_fingers.empty() || Display::Get().wishes.multiTouch)) {
        _fingers.push_back(event.pointer);
    }
    // A finger turned away at its DOWN is not in the list, so its later moves and its UP are
    // dropped too.
    if (isFinger && std::ranges::find(_fingers, event.pointer) == _fingers.end()) return false;

    if (event.pointer == (_fingers.empty() ? PointerEvent::MOUSE : _fingers.front())) {
        _position = event.position;
        if (event.kind == DOWN && !_primaryDown) _primaryDown = event.position;
    }
    // Comes last, so that the lifting finger still sets the position.
    if (event.kind == UP || event.kind == CANCEL) std::erase(_fingers, event.pointer);
    return true;
}

}  // namespace tindrel
