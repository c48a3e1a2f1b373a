#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/display.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/store.h"
#include "engine/core/time.h"
#include "engine/physics/trigger.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace tindrel {

/// One run of the engine: it owns the services that game code reaches through their `Get`, and steps them in the
/// order of a frame. It draws nothing; whoever has a window draws after each frame. Given the same set-up and inputs
/// a run repeats exactly, and once destroyed it leaves nothing behind.
class Engine {
public:
    /// The outside world. What is referred to must outlive the engine.
    struct Setup {
        const WallClock& wallClock;
        Store& store;
        std::uint64_t seed = 1;
        std::vector<std::filesystem::path> assetFolders{Assets::PackagedFolder()};
        Display::Facts display;
        LogSink log = Log::ToStandardError;
        AudioDevice* audio = nullptr;  ///< Null is silence.
    };

    /// While the store's saves fail, a frame tries again only after this much real time, since a try can cost more
    /// than the frame. Losing the focus and the end of the engine try at once.
    static constexpr double SAVE_RETRY_SECONDS = 1;

    explicit Engine(const Setup& setup);
    ~Engine();

    /// `realSeconds` have passed since the frame before.
    void RunFrame(double realSeconds);

    /// Tells the components, and saves when the focus is lost.
    void SetFocus(bool hasFocus);

private:
    void Save();

    Log _log;
    StoreInPlay _store;
    Time _time;
    Random _random;
    Assets _assets;
    Display _display;
    Input _input;
    Audio _audio;
    RunStorage _runStorage;
    Routines _routines;
    Tweener _tweener;
    Animators _animators;
    Triggers _triggers;
    Ui _ui;
    Catalogue _catalogue;
    Scenes _scenes;
    World _world;
    double _nextSaveTry = 0;  ///< In real time: when a frame may try again to save, while saves fail.
};

}  // namespace tindrel
