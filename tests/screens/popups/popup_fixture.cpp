#include "screens/popups/popup_fixture.h"

#include "engine/core/input.h"

namespace tindrel {

void PopupFixture::PressTogether(std::initializer_list<std::string_view> buttons) {
    for (const auto kind : {PointerEvent::Kind::DOWN, PointerEvent::Kind::UP}) {
        int finger = 0;
        for (const std::string_view button : buttons) {
            Input::Get().Post({.kind = kind, .position = Game().ButtonPlace(button), .pointer = finger++});
        }
        Game().RunFrames();
    }
}

}  // namespace tindrel
