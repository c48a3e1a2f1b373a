#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace tindrel {

/// Draws the running game with OpenGL ES 3.0. The GL context that is current when it is made must stay current until
/// it is destroyed. It keeps nothing of a game, so it can be made at any time and serve one engine after another.
class Renderer {
public:
    /// Throws std::runtime_error when the driver refuses the shaders.
    Renderer();
    ~Renderer();

    /// Every camera and overlay, into the bound framebuffer, at the size of the `Display`.
    void Draw();

    /// False when the last `Draw` put some work off to keep the frame short. Drawing again catches up.
    bool IsSharp() const;

    /// Of the last `Draw`.
    int DrawCalls() const;

    /// What the last `Draw` left in the bound framebuffer.
    Bitmap ReadPixels() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace tindrel
