#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/store.h"
#include "engine/host/window.h"
#include "platform/desktop/desktop_platform.h"

namespace tindrel {

/// The game as a player on a desktop gets it: in a window, with sound, the real clock and a saved game on disk.
class DesktopGame {
public:
    struct Options {
        std::filesystem::path dataFolder;  ///< Empty for the user's own.
        std::optional<glm::ivec2> size;
        bool dev = false;
    };

    /// Throws StoreInUse, or std::runtime_error when no window can be opened.
    explicit DesktopGame(const Options& options);

    /// Plays until the window is closed. An exception that the game lets through goes into the crash report, and on to
    /// the caller.
    void Run();

private:
    void Play();

    bool _dev;
    std::filesystem::path _dataFolder;
    Store _store;
    Window _window;
    DesktopPlatform _platform;
};

}  // namespace tindrel
