#include "engine/host/gl_window.h"

#include <csignal>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

namespace tindrel {

namespace {

/// Null leaves the choice to the user's environment. Left to itself, SDL would fall back on a driver that shows
/// nothing, and try Wayland even outside a session, where its library complains on standard error.
const char* DesktopDrivers() {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER)) return nullptr;
    return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

/// SDL makes a quit event of SIGTERM, as of the window's close button, and of no hang-up.
void QuitOnHangUp(int /*signal*/) {
    std::raise(SIGTERM);
}

}  // namespace

Video::Video(Kind kind) {
    const bool offscreen = kind == Kind::OFFSCREEN;

    // With no window to close, an interrupt is to end the process, not to wait in the event queue.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (SDL_VideoInit(offscreen ? "offscreen" : DesktopDrivers()) != 0) {
        throw std::runtime_error(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
    }

    // Closing the terminal that started the program ends it in the same order. A hang-up that is ignored stays so.
    struct sigaction hangUp {};
    if (!offscreen && sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler == SIG_DFL) {
        hangUp.sa_handler = QuitOnHangUp;
        _quitsOnHangUp = sigaction(SIGHUP, &hangUp, nullptr) == 0;
    }
}

Video::~Video() {
    if (_quitsOnHangUp) std::signal(SIGHUP, SIG_DFL);
    SDL_VideoQuit();
}

GlWindow::GlWindow(const std::string& title, glm::ivec2 size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   flags | SDL_WINDOW_OPENGL));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available ({}).", SDL_GetError()));
}

}  // namespace tindrel
