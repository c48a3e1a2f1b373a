#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/store.h"
#include "engine/core/temporary_folder.h"
#include "engine/core/wall_clock.h"
#include "scripted/scripted_platform.h"

namespace tindrel {

class App;
class AudioDevice;
class Offscreen;
struct Bitmap;

/// What was asked of a session cannot be done. The text says why, in one line.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A player and a phone: the whole game under a virtual clock, as fast as it can run. The store, the clock and the
/// scripted services last from one launch to the next. Taps and presses are real pointer events, so whatever covers a
/// button stops them. Nothing is drawn but for a screenshot.
///
/// While the game runs, the caller can reach into it as game code would. A thread has one running game at a time.
/// Screen points are pixels from the bottom left. Whatever cannot be done throws DriveError.
class Session {
public:
    /// The longest that a session waits for something to happen.
    static constexpr double PATIENCE_SECONDS = 900;

    struct Options {
        std::filesystem::path dataFolder;  ///< Empty for a fresh temporary one.
        glm::ivec2 size{540, 1170};
        int framesPerSecond = 60;
        std::uint64_t seed = 1;
        bool dev = false;
        std::vector<std::filesystem::path> extraAssetFolders;  ///< Their files hide the packaged ones.
        LogSink log = Log::ToStandardError;
        AudioDevice* audio = nullptr;
    };

    /// Opens the store; the game is not launched yet. Throws StoreInUse.
    explicit Session(Options options);
    ~Session();

    tindrel::Store& Store() { return _store; }
    VirtualClock& Clock() { return _clock; }
    ScriptedPlatform& Services() { return _services; }
    glm::ivec2 ScreenSize() const { return _options.size; }
    std::uint64_t Seed() const { return _options.seed; }

    // Running

    /// Quits the game if it runs, starts it on the same data, and runs its first frame.
    void Launch();
    void Quit();
    bool IsRunning() const { return _app != nullptr; }

    /// For whoever is about to reach into the game.
    void RequireRunning() const;

    /// The wall clock follows the frames.
    void RunFrames(std::int64_t count = 1);
    void Wait(double seconds);

    /// Runs frames until the condition holds, which it may do already. False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds);

    /// The same, but it must come about. `what` completes "still waiting for".
    void Await(const std::function<bool()>& condition, std::string_view what);

    void SetFocus(bool hasFocus);

    // Touching

    /// Down in one frame, up in the next.
    void Tap(Vec2 point) { Hold(point, 0); }
    void Hold(Vec2 point, double seconds);

    /// A visible button, by the operation it is bound to: "WinView.OnClickNextLevel". Of several with one name, "#1"
    /// after it picks the second from the left, or from the top when they stand in a column.
    Vec2 ButtonPlace(std::string_view name) const;
    void Press(std::string_view name) { Tap(ButtonPlace(name)); }

    /// Taps the visible text field with that index, from 0, and types over what it holds.
    void Type(int field, std::string_view text);

    // Looking

    /// Both in drawing order. A label's line breaks read as blanks.
    std::vector<std::string> Texts() const;
    std::vector<std::string> Buttons() const;

    /// Whether a visible label holds that text, as a whole or in part.
    bool Shows(std::string_view text) const;

    Bitmap Capture();
    void Shot(const std::filesystem::path& pngFile);

private:
    std::int64_t FramesIn(double seconds) const;

    Options _options;
    std::unique_ptr<TemporaryFolder> _temporaryData;
    tindrel::Store _store;
    VirtualClock _clock;
    ScriptedPlatform _services;
    std::unique_ptr<Offscreen> _offscreen;
    std::unique_ptr<App> _app;
};

}  // namespace tindrel
