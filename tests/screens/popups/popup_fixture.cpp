/*
 * Posts raw pointer events to the input and runs the frames itself, for presses whose exact frame
 * matters.
 */
#include "screens/popups/popup_fixture.h"

#include <optional>

#include "engine/core/input.h"

namespace tindrel {

void PopupFixture::PressTogether(std::initializer_list<std::string_view> buttons) {
    std::vector<Vec2> places;
    // Looks up the places before the first finger goes down, so that nothing the presses set off
    // can shift a later target.
    for (const std::string_view button : buttons) places.push_back(Game().ButtonPlace(button));
    // The downs share one frame and the ups the next. A finger's number is its index in the list,
    // so a button named twice gets two separate fingers.
    for (const auto kind : {PointerEvent::Kind::DOWN, PointerEvent::Kind::UP}) {
        int finger = 0;
        for (const Vec2 place : places) {
            Input::Get().Post({.kind = kind, .position = place, .pointer = finger++});
        }
        Game().RunFrames();
    }
}

bool PopupFixture::PressWhilePoppingIn(std::string_view button, const Popup& popup) {
    constexpr float AT_REST_PIXELS = 6;
    std::optional<Vec2> last;
    for (; !popup.IsAllowClick; Game().RunFrames()) {
        if (!OffersButton(button)) continue;
        const Vec2 place = Game().ButtonPlace(button);
        // Compares the places in two successive offered frames: a move of 10 pixels waits on, a
        // move of 4 taps. The first sighting has nothing to compare with and never taps.
        if (last && glm::distance(place, *last) < AT_REST_PIXELS) {
            Input::Get().Post({.kind = PointerEvent::Kind::DOWN, .position = place});
            Input::Get().Post({.kind = PointerEvent::Kind::UP, .position = place});
            Game().RunFrames();
            return true;
        }
        last = place;
    }
    return false;
}

}  // namespace tindrel
