/*
 * Draws the game into a renderbuffer of the display's size, through the GL context of a hidden
 * window that is itself never drawn to.
 */
#include "engine/host/offscreen.h"

#include "engine/core/display.h"
#include "engine/host/gl_window.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"

namespace tindrel {

// Members are destroyed in reverse order, so the GL objects go while their context still lives.
struct Offscreen::State {
    Video video{Video::Kind::OFFSCREEN};
    GlWindow window{"", {1, 1}, SDL_WINDOW_HIDDEN};
    GlFramebuffer framebuffer;
    GlRenderbuffer pixels;
    glm::ivec2 size{};
    Renderer renderer;
};

Offscreen::Offscreen() : _state(std::make_unique<State>()) {}

Offscreen::~Offscreen() = default;

int Offscreen::Draw() {
    State& state = *_state;
    if (state.size != Display::Get().facts.size) {
        state.size = Display::Get().facts.size;
        glBindFramebuffer(GL_FRAMEBUFFER, state.framebuffer);
        AttachPixels(state.pixels, state.size.x, state.size.y);
    }
    state.renderer.Draw();
    glFinish();
    return state.renderer.DrawCalls();
}

Bitmap Offscreen::Capture() {
    // The atlas may put off rasters when a frame runs short of time, so one draw may not be
    // enough.
    do {
        Draw();
    } while (!_state->renderer.IsSharp());
    return _state->renderer.ReadPixels();
}

}  // namespace tindrel
