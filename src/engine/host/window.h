#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/display.h"

struct SDL_Window;
union SDL_Event;

namespace tindrel {

/// The desktop's stand-in for the phone: a resizable portrait window. It feeds the running engine its input and the
/// facts of the display, follows its wishes, and draws it after every frame.
class Window {
public:
    struct Options {
        std::string title;
        std::optional<glm::ivec2> size;  ///< By default a phone's shape, as large as suits the display.
    };

    /// What the window runs. An engine must exist whenever one of these returns.
    struct Client {
        std::function<void(double realSeconds)> runFrame;
        std::function<void(bool hasFocus)> setFocus;

        /// Optional. No frames run while the window is out of sight.
        std::function<void(bool isOutOfSight)> setOutOfSight;

        /// For tools. Sees each event first, and returns true to keep it from the game.
        std::function<bool(const SDL_Event&)> filterEvent;

        /// For tools. Draws over the game's picture.
        std::function<void()> drawOver;
    };

    /// Throws std::runtime_error, whose text is one line for the user, when there is no display or no OpenGL ES 3.0.
    explicit Window(const Options& options);
    ~Window();

    /// Tells the user in a box of the desktop's own, and waits for them to close it. False when there is no display to
    /// show it on. Needs no window.
    static bool ShowMessage(const std::string& title, const std::string& text);

    /// The folder for that program's files among the user's data; it is created. Throws when there is none.
    static std::filesystem::path UserDataFolder(const std::string& program);

    Display::Facts Facts() const;

    /// Its GL context is the current one.
    SDL_Window* Handle() const;

    /// Shows the picture of that name as the window's icon. Needs a running engine.
    void SetIcon(const std::string& picture);

    /// Runs frames until the window is closed, the process is asked to end, or `Close` is called.
    void Run(const Client& client);
    void Close();

    /// Of the last frame.
    int DrawCalls() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace tindrel
