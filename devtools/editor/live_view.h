#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/app.h"
#include "editor/design.h"
#include "scripted/scripted_platform.h"

namespace tindrel {

class LevelEditor;
class TextField;

/// The engine behind the editor's picture. It shows a design on the game's own stage, or runs the whole game on it.
/// Either way the player's data is in memory and the services are stand-ins, so nothing is saved or sent.
class LiveView {
public:
    /// It starts on an empty stage. `audio` may be null.
    LiveView(glm::ivec2 size, AudioDevice* audio);

    void RunFrame(double realSeconds, glm::ivec2 size);

    /// Ends a try. The design need not be sound. Showing the same one again changes nothing.
    void Show(const Design& design);

    /// Launches the game as a well-off player on the level of that number, with every level replaced by the design,
    /// which must be sound.
    void Try(const Design& design, int levelNumber);
    bool IsTrying() const { return _game.has_value(); }

    /// The time scale, which lasts from one design or try to the next.
    int Speed() const { return _speed; }
    void SetSpeed(int speed);

private:
    struct Stage {
        Stage(const Platform::Parts& services, const Engine::Setup& setup) : platform(services), engine(setup) {}

        Platform platform;
        Engine engine;
    };

    /// Takes down what runs, and forgets its player.
    Engine::Setup Reset();
    void OpenStage();
    void AddLevelEditor();

    glm::ivec2 _size;
    AudioDevice* _audio;
    SystemClock _clock;
    std::optional<ScriptedPlatform> _services;
    std::optional<Store> _store;
    std::unique_ptr<Stage> _stage;
    std::optional<App> _game;

    std::optional<Design> _shown;
    Ref<LevelEditor> _levelEditor;
    Ref<TextField> _speedField;
    int _speed = 1;
};

}  // namespace tindrel
