#include "screens/popups/popup_fixture.h"

#include "engine/core/input.h"

namespace tindrel {

void PopupFixture::PressTogether(std::initializer_list<std::string_view> buttons) {
    std::vector<Vec2> places;
    for (const std::string_view button : buttons) places.push_back(Game().ButtonPlace(button));
    for (const auto kind : {PointerEvent::Kind::DOWN, PointerEvent::Kind::UP}) {
        int finger = 0;
        for (const Vec2 place : places) {
            Input::Get().Post({.kind = kind, .position = place, .pointer = finger++});
        }
        Game().RunFrames();
    }
}

}  // namespace tindrel
