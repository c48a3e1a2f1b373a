#pragma once

#include <map>

#include <SDL_events.h>

#include "engine/core/input.h"

namespace tindrel {

/// Posts SDL's mouse, touch and keyboard events to the running game's `Input`.
class EventTranslator {
public:
    explicit EventTranslator(SDL_Window* window) : _window(window) {}

    void Translate(const SDL_Event& event);

private:
    void PostMouse(PointerEvent::Kind kind, glm::ivec2 windowPoint, float wheel = 0) const;
    void PostFinger(PointerEvent::Kind kind, const SDL_TouchFingerEvent& finger);
    int FreeFingerNumber() const;

    SDL_Window* _window;
    std::map<SDL_FingerID, int> _fingers;
};

}  // namespace tindrel
