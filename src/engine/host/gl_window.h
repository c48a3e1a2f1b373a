#pragma once

#include <memory>
#include <string>

#include <SDL_video.h>

#include "engine/core/math.h"

namespace tindrel {

/// SDL's video system, for as long as this exists. On the desktop a hang-up asks to quit, as SIGTERM does.
class Video {
public:
    enum class Kind { DESKTOP, OFFSCREEN };

    /// Throws std::runtime_error when there is no display.
    explicit Video(Kind kind);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

private:
    bool _quitsOnHangUp = false;
};

/// An SDL window whose OpenGL ES 3.0 context is the current one.
class GlWindow {
public:
    /// Throws std::runtime_error when there is no such context to be had.
    GlWindow(const std::string& title, glm::ivec2 size, Uint32 flags);

    SDL_Window* Handle() const { return _window.get(); }

private:
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace tindrel
