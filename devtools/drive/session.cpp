/*
 * Runs the game frame by frame under a virtual clock. Wait, RunUntil and Hold all come down to
 * RunFrames, which moves the clock and the game by the same step. Launch builds a new App on the
 * store, clock and services that the session keeps, and Quit destroys it before committing the
 * store.
 */
#include "drive/session.h"

#include <cmath>

#include "app/app.h"
#include "engine/host/offscreen.h"

namespace tindrel {

// The members are initialised in the order of their declaration, and each of these reads the ones
// before it, so _store must stay declared after _options and _temporaryData.
Session::Session(Options options)
    : _options(std::move(options)),
      _temporaryData(_options.dataFolder.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
      _store(App::StoreFileIn(_temporaryData ? _temporaryData->Path() : _options.dataFolder)) {}

Session::~Session() {
    Quit();
}

void Session::Launch() {
    Quit();
    Engine::Setup setup{
        .wallClock = _clock,
        .store = _store,
        .seed = _options.seed,
        .assetFolders = _options.extraAssetFolders,
        .display = {.size = _options.size},
        .log = _options.log,
        .audio = _options.audio,
    };
    setup.assetFolders.push_back(Assets::PackagedFolder());
    _app = std::make_unique<App>(setup, _services.Parts(), _options.dev);
    RunFrames();
}

void Session::Quit() {
    // The game goes first, so that anything it stores while being destroyed is still committed.
    _app.reset();
    _store.Commit();
}

void Session::RequireRunning() const {
    if (!IsRunning()) throw DriveError("the game has not been launched");
}

void Session::RunFrames(std::int64_t count) {
    RequireRunning();
    const double step = 1.0 / _options.framesPerSecond;
    for (; count > 0; --count) {
        // The clock moves first, so the frame already sees the time at its own end.
        _clock.Advance(step);
        _app->RunFrame(step);
    }
}

void Session::Wait(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool Session::RunUntil(const std::function<bool()>& condition, double seconds) {
    RequireRunning();
    // The condition is tested before each frame and once more after the last: 0.05 s at 60 frames
    // a second gives 3 frames and 4 tests.
    for (std::int64_t framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrames();
    }
    return true;
}

void Session::Await(const std::function<bool()>& condition, std::string_view what) {
    if (!RunUntil(condition, PATIENCE_SECONDS))
        throw DriveError(fmt::format("still waiting for {} after {} s", what, PATIENCE_SECONDS));
}

void Session::SetFocus(bool hasFocus) {
    RequireRunning();
    _app->SetFocus(hasFocus);
}

void Session::Hold(Vec2 point, double seconds) {
    RequireRunning();
    Input::Get().Post({.kind = PointerEvent::Kind::DOWN, .position = point});
    // At least one frame must pass between down and up, even for a Tap of 0 seconds; the frame
    // after the release lets the game answer it.
    RunFrames(std::max<std::int64_t>(FramesIn(seconds), 1));
    Input::Get().Post({.kind = PointerEvent::Kind::UP, .position = point});
    RunFrames();
}

Bitmap Session::Capture() {
    RequireRunning();
    if (!_offscreen) _offscreen = std::make_unique<Offscreen>();
    return _offscreen->Capture();
}

void Session::Shot(const std::filesystem::path& pngFile) {
    if (!Capture().SavePng(pngFile)) throw DriveError("cannot write " + pngFile.string());
}

std::int64_t Session::FramesIn(double seconds) const {
    // To the nearest frame: at 60 a second, 0.01 s is 0.6 and becomes 1, while 0.005 s is 0.3 and
    // becomes 0.
    return std::llround(seconds * _options.framesPerSecond);
}

}  // namespace tindrel
