#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace tindrel {

/// What the game and its host tell each other about the screen. Screen points are pixels from the bottom left.
class Display : public Service<Display> {
public:
    /// Written by the host.
    struct Facts {
        glm::ivec2 size{540, 1170};
        float refreshRate = 60;
        float dotsPerInch = 160;
        int graphicsMemoryMb = 0;
        int systemMemoryMb = 0;
    };

    /// Written by the game.
    struct Wishes {
        int frameRate = 60;
        bool verticalSync = true;
        bool keepAwake = false;
        bool multiTouch = false;
        bool textInput = false;  ///< A text field has the keyboard.
    };

    explicit Display(const Facts& initial) : facts(initial) {}

    static Vec2 Size() { return Get().facts.size; }

    Facts facts;
    Wishes wishes;
};

}  // namespace tindrel
