/*
 * Each SDL event becomes a post to `Input`: mouse and touch as pointer events, typed text and the
 * editing keys as text. Both kinds of pointer are first brought to a share of the window, which
 * ToScreen scales to the `Display`. The state kept between events is the map of fingers, each of
 * which holds a small number from its press to its lift.
 */
#include "engine/host/event_translator.h"

#include "engine/core/display.h"

namespace tindrel {

namespace {

/// From 0 to 1 across the window, y down.
Vec2 ToScreen(Vec2 share) {
    // Turns y upwards: a share of (0.25, 0.25) on a display of 400 by 800 gives (100, 600).
    return Vec2(share.x, 1 - share.y) * Display::Size();
}

// SDL_TEXTINPUT does not bring these keys, so they are posted as text of one character.
void PostKey(SDL_Keycode key) {
    if (key == SDLK_BACKSPACE) Input::Get().PostText({&Input::BACKSPACE, 1});
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::Get().PostText({&Input::ENTER, 1});
}

}  // namespace

void EventTranslator::Translate(const SDL_Event& event) {
    using enum PointerEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            PostMouse(event.button.state == SDL_PRESSED ? DOWN : UP, {event.button.x, event.button.y});
            break;
        case SDL_MOUSEMOTION: PostMouse(MOVE, {event.motion.x, event.motion.y}); break;
        case SDL_MOUSEWHEEL: PostMouse(WHEEL, {event.wheel.mouseX, event.wheel.mouseY}, event.wheel.preciseY); break;
        case SDL_FINGERDOWN: PostFinger(DOWN, event.tfinger); break;
        case SDL_FINGERMOTION: PostFinger(MOVE, event.tfinger); break;
        case SDL_FINGERUP: PostFinger(UP, event.tfinger); break;
        case SDL_TEXTINPUT: Input::Get().PostText(event.text.text); break;
        case SDL_KEYDOWN: PostKey(event.key.keysym.sym); break;
        default: break;
    }
}

void EventTranslator::PostMouse(PointerEvent::Kind kind, glm::ivec2 windowPoint, float wheel) const {
    glm::ivec2 size(1);
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // The half aims at the middle of a window unit: across 100 units, 0 gives 0.005 and 99 gives
    // 0.995.
    Input::Get().Post({.kind = kind, .position = ToScreen((Vec2(windowPoint) + 0.5f) / Vec2(size)), .wheel = wheel});
}

void EventTranslator::PostFinger(PointerEvent::Kind kind, const SDL_TouchFingerEvent& finger) {
    // A touchpad has fingers too, but they are not on the picture.
    const bool isOnScreen = SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT;
    if (kind == PointerEvent::Kind::DOWN && isOnScreen) _fingers.emplace(finger.fingerId, FreeFingerNumber());

    const auto known = _fingers.find(finger.fingerId);
    if (known == _fingers.end()) return;
    Input::Get().Post({.kind = kind, .position = ToScreen({finger.x, finger.y}), .pointer = known->second});
    // Only after the post, which still needs the number; from here the next finger may take it.
    if (kind == PointerEvent::Kind::UP) _fingers.erase(known);
}

// The smallest number not in use: with 0 and 2 held, it is 1.
int EventTranslator::FreeFingerNumber() const {
    int number = 0;
    while (std::ranges::any_of(_fingers, [&number](const auto& finger) { return finger.second == number; })) ++number;
    return number;
}

}  // namespace tindrel
