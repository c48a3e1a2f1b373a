#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace tindrel {

/// A screen in memory, for the driver, tests and benchmarks; it needs no display. It takes the size of the `Display`
/// whenever it draws, and can serve one engine after another. A process has one of these or one `Window` at a time.
class Offscreen {
public:
    /// Throws std::runtime_error, whose text is one line for the user, when there is no OpenGL ES 3.0.
    Offscreen();
    ~Offscreen();

    /// Draws the running game and waits for the picture to be finished. Returns the number of draw calls.
    int Draw();

    /// Draws until all is sharp, and reads the pixels back.
    Bitmap Capture();

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace tindrel
