/*
 * Run is the heart of this: it drains SDL's events, runs one frame of the client, applies the
 * display's wishes, draws, swaps and sleeps until the next frame is due. Events pass through
 * State::Handle, which offers them to the client's filter, hands them to the translator and
 * reports changes of sight and focus. The `Display` carries news both ways: facts are written to
 * it on window events, and wishes are read from it after each frame.
 */
#include "engine/host/window.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/host/event_translator.h"
#include "engine/host/gl_window.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"

namespace tindrel {

namespace {

using Clock = std::chrono::steady_clock;

// Also the largest default size, since SizeForDisplay never scales above 1.
constexpr Vec2 PHONE_SIZE{540, 1170};
constexpr glm::ivec2 SMALLEST_SIZE{180, 320};
constexpr float SHARE_OF_DISPLAY_HEIGHT = 0.9f;
constexpr int ICON_PIXELS = 64;

/// The rate of a game that names none.
constexpr int DEFAULT_FRAME_RATE = 60;

// SDL's video must be up by now. With 1920 by 1040 usable, the room is 3.2 across and 0.8 down, so
// the window becomes 432 by 936.
glm::ivec2 SizeForDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return PHONE_SIZE;
    const Vec2 room = Vec2(usable.w, usable.h) * SHARE_OF_DISPLAY_HEIGHT / PHONE_SIZE;
    return glm::round(PHONE_SIZE * std::min({room.x, room.y, 1.0f}));
}

}  // namespace

// The order of the members matters: video starts before the window is sized and made, and the
// translator takes the handle of the finished window.
struct Window::State {
    explicit State(const Options& options)
        : window(options.title, options.size.value_or(SizeForDisplay()),
                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {}

    void Handle(const SDL_Event& event, const Client& client);
    void Grant(const Display::Wishes& wishes);
    bool IsOutOfSight() const {
        return SDL_GetWindowFlags(window.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    }

    Video video{Video::Kind::DESKTOP};
    GlWindow window;
    Renderer renderer;
    EventTranslator translator{window.Handle()};
    std::optional<Display::Wishes> granted;
    bool hasFocus = true;
    bool wasOutOfSight = false;
    bool isClosed = false;
};

Window::Window(const Options& options) {
    // Each touch and click is to be heard once, the click that brings the window to the front included.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Read when the window is created, so it must be set before the state is made.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    _state = std::make_unique<State>(options);
    SDL_SetWindowMinimumSize(Handle(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
}

Window::~Window() = default;

bool Window::ShowMessage(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0;
}

std::filesystem::path Window::UserDataFolder(const std::string& program) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, program.c_str()), SDL_free);
    if (!folder) throw std::runtime_error(fmt::format("There is no folder for the saved game ({}).", SDL_GetError()));
    return folder.get();
}

Display::Facts Window::Facts() const {
    Display::Facts facts;
    SDL_GL_GetDrawableSize(Handle(), &facts.size.x, &facts.size.y);
    // Drawable pixels, which on a dense display outnumber window units; at least 1 each way, so
    // that no size is 0.
    facts.size = glm::max(facts.size, 1);

    const int display = SDL_GetWindowDisplayIndex(Handle());
    SDL_DisplayMode mode{};
    // Where SDL fails or reports 0, the default in `Facts` stands.
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        facts.refreshRate = static_cast<float>(mode.refresh_rate);
    }
    if (float dots = 0; SDL_GetDisplayDPI(display, &dots, nullptr, nullptr) == 0 && dots > 0) facts.dotsPerInch = dots;

    // OpenGL ES does not tell of graphics memory; as on a phone, it counts as shared with the system.
    facts.systemMemoryMb = SDL_GetSystemRAM();
    facts.graphicsMemoryMb = facts.systemMemoryMb;
    return facts;
}

SDL_Window* Window::Handle() const {
    return _state->window.Handle();
}

void Window::SetIcon(const std::string& picture) {
    const Bitmap icon = Picture(picture).Rasterize(glm::ivec2(ICON_PIXELS));
    // The temporary surface lasts until the call returns, and SDL keeps a copy of its own.
    if (!icon.pixels.empty()) SDL_SetWindowIcon(Handle(), AsSurface(icon).get());
}

void Window::Run(const Client& client) {
    State& state = *_state;
    state.isClosed = false;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    while (!state.isClosed) {
        // Out of sight the game stands still, as it does in a phone's background.
        SDL_Event event;
        // Out of sight this blocks until an event comes, using no processor time. Sight is checked
        // anew for each event, so once the window is back the rest of the queue is polled and
        // frames go on.
        while (!state.isClosed && (state.IsOutOfSight() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) {
            if (event.type == SDL_WINDOWEVENT) Display::Get().facts = Facts();
            state.Handle(event, client);
        }
        if (state.isClosed) return;

        const Clock::time_point now = Clock::now();
        client.runFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());

        const Display::Wishes wishes = Display::Get().wishes;
        state.Grant(wishes);
        state.renderer.Draw();
        if (client.drawOver) client.drawOver();
        SDL_GL_SwapWindow(Handle());

        // A late frame is not made up for by hurrying the next ones.
        const int rate = wishes.frameRate > 0 ? wishes.frameRate : DEFAULT_FRAME_RATE;
        // At 60 frames a second, due moves on by about 16.7 ms. If that moment has already passed,
        // due becomes the present: there is no sleep, and the next period counts from here.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

// Run checks this between events and between frames, so a frame under way is still drawn. Run also
// clears it on starting, so a call made before Run has no effect.
void Window::Close() {
    _state->isClosed = true;
}

int Window::DrawCalls() const {
    return _state->renderer.DrawCalls();
}

void Window::State::Handle(const SDL_Event& event, const Client& client) {
    // An event that the filter keeps goes no further, be it a request to quit or a change of
    // focus.
    if (client.filterEvent && client.filterEvent(event)) return;
    if (event.type == SDL_QUIT) isClosed = true;
    translator.Translate(event);
    if (event.type != SDL_WINDOWEVENT) return;

    // The exchange stores the present state and yields the former one, so the client hears of
    // changes only.
    if (std::exchange(wasOutOfSight, IsOutOfSight()) != IsOutOfSight() && client.setOutOfSight) {
        client.setOutOfSight(wasOutOfSight);
    }

    const bool gained = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    const bool lost = event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
    // Only a change from the known state counts. As focus is assumed at first, the gain when the
    // window opens is not reported.
    if (hasFocus ? lost : gained) {
        hasFocus = gained;
        client.setFocus(hasFocus);
    }
}

void Window::State::Grant(const Display::Wishes& wishes) {
    // With nothing granted yet, every wish counts as changed, so the first frame sets all three
    // whatever SDL began with. The frame rate is left to Run.
    const auto changed = [&](bool Display::Wishes::*wish) { return !granted || *granted.*wish != wishes.*wish; };
    if (changed(&Display::Wishes::verticalSync)) SDL_GL_SetSwapInterval(wishes.verticalSync ? 1 : 0);
    if (changed(&Display::Wishes::keepAwake)) (wishes.keepAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
    if (changed(&Display::Wishes::textInput)) (wishes.textInput ? SDL_StartTextInput : SDL_StopTextInput)();
    granted = wishes;
}

}  // namespace tindrel
