/*
 * Joins window, sound, clock and store into an App and runs it until the window closes. The
 * members are built in order: the data folder, then the store inside it, then the window, so a
 * store that cannot be opened fails before a window appears.
 */
#include "app/desktop_game.h"

#include <random>

#include "app/app.h"
#include "engine/audio/audio_device.h"

namespace tindrel {

DesktopGame::DesktopGame(const Options& options)
    : _dev(options.dev),
      _dataFolder(options.dataFolder.empty() ? Window::UserDataFolder("tindrel") : options.dataFolder),
      _store(App::StoreFileIn(_dataFolder)),
      _window({.title = "Tindrel", .size = options.size}),
      _platform(_dataFolder) {}

void DesktopGame::Run() {
    try {
        Play();
    } catch (const std::exception& error) {
        // The app is already gone here, but the platform is a member and can still report.
        _platform.Parts().analytics.ReportUncaughtException(error.what());
        throw;
    }
}

void DesktopGame::Play() {
    const SystemClock clock;
    // Declared before the app, which uses it and so must go first. It can be null.
    const std::unique_ptr<AudioDevice> audio = OpenAudioDevice();
    App app({.wallClock = clock,
             .store = _store,
             .seed = std::random_device()(),
             .display = _window.Facts(),
             .audio = audio.get()},
            _platform.Parts(), _dev);

    _window.SetIcon("ui/app_icon");
    _window.Run({.runFrame = [&app](double realSeconds) { app.RunFrame(realSeconds); },
                 .setFocus = [&app](bool hasFocus) { app.SetFocus(hasFocus); },
                 .setOutOfSight =
                     [&audio](bool isOutOfSight) {
                         if (audio) audio->SetSuspended(isOutOfSight);
                     }});
}

}  // namespace tindrel
