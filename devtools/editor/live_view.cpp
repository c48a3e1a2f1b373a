/*
 * Keeps one engine running behind the editor, either a bare stage that shows a design or the whole
 * game on a try. Both ways begin with Reset, which destroys the old engine and makes a new store
 * and new services, and both end with AddLevelEditor, which hooks up the speed control. Show and
 * Try switch between them, and RunFrame drives whichever is there.
 */
#include "editor/live_view.h"

#include "content/content.h"
#include "content/level/level_template.h"
#include "content/scenes/main_scene.h"
#include "engine/render/drawable.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"
#include "services/sdk/analytics_manager.h"
#include "tools/level_editor.h"

namespace tindrel {
namespace {

constexpr int TRY_COINS = 99'000;

/// The loading screen is skipped by running at most so many frames at once.
constexpr int MAX_LOADING_FRAMES = 300;

void LogErrors(LogLevel level, std::string_view line) {
    if (level == LogLevel::ERROR) Log::ToStandardError(level, line);
}

}  // namespace

LiveView::LiveView(glm::ivec2 size, AudioDevice* audio) : _size(size), _audio(audio) {
    OpenStage();
}

void LiveView::RunFrame(double realSeconds, glm::ivec2 size) {
    // The size is also kept in the member, because the next Reset starts its display from it.
    Display::Get().facts.size = _size = size;
    if (_game) {
        _game->RunFrame(realSeconds);
    } else {
        _stage->engine.RunFrame(realSeconds);
    }
}

void LiveView::Show(const Design& design) {
    // Leaving a try also clears the shown design, so the comparison below cannot take the new
    // stage for up to date.
    if (_game) OpenStage();
    if (_shown == design) return;
    // This must come before the template is generated, since the builder given to the level editor
    // reads this member.
    _shown = design;

    Ref<Drawable> ground;
    // The callback fills in the ground, which the controller's parts need, so the scene is
    // replaced first.
    World::Get().ReplaceScene([&ground](Node& root) { ground = BuildLevelStage(root); });
    const GameController::Parts parts{.levelTest = _levelEditor->GenerateLevelTemplate(), .planeRenderer = ground};
    Instantiate([&parts](Node& root) { root.Add<GameController>(parts); });
}

void LiveView::Try(const Design& design, int levelNumber) {
    const Engine::Setup setup = Reset();
    // The store and the remote values are filled before the game is made, so that it finds them
    // from its first frame.
    _store->SetInt(Configs::CURRENT_LEVEL, levelNumber);
    _store->SetInt(Configs::UNLOCKED_LEVEL, levelNumber);
    _store->SetInt(Configs::COIN, TRY_COINS);
    _services->remote.values = {{"direct_to_gameplay_min_level", std::to_string(levelNumber)},
                                {"rating_popup", "false"}};
    _game.emplace(setup, _services->Parts(), false);
    // Each address that starts with "Level" yields the same design, so "Level07" and "Level12"
    // look alike. The design is captured by value, because the builder is called after this
    // function's argument may have changed or gone.
    Catalogue::Get().SetResolver([design](std::string_view address) -> Catalogue::Build {
        if (!address.starts_with("Level")) return nullptr;
        return [design](Node& root) { BuildLevel(root, design.level, design.belt); };
    });

    // Stops at the first frame that has a loaded level.
    for (int frame = 0; frame < MAX_LOADING_FRAMES && !LoadedLevel(); ++frame) _game->RunFrame(Time::MAX_STEP);
    AddLevelEditor();
}

void LiveView::SetSpeed(int speed) {
    _speed = speed;
    // CheckSpeed takes no argument, so the field must hold the new text before it is called.
    _speedField->SetText(std::to_string(speed));
    _levelEditor->CheckSpeed();
}

Engine::Setup LiveView::Reset() {
    // The game and the stage were made from the services and the store, so they go before those
    // are replaced.
    _game.reset();
    _stage.reset();
    _shown.reset();
    _services.emplace();
    return {.wallClock = _clock,
            .store = _store.emplace(),
            .seed = static_cast<std::uint64_t>(_clock.Now().time_since_epoch().count()),
            .display = {.size = _size},
            .log = LogErrors,
            .audio = _audio};
}

void LiveView::OpenStage() {
    const Engine::Setup setup = Reset();
    _stage = std::make_unique<Stage>(_services->Parts(), setup);
    RegisterContent(false);
    // The level reads its remote values as in the game, from the packaged defaults, which the client loads as it
    // starts.
    World::Get().LastingRoot().AddChild("Services").Add<QuorvaneSDK::AnalyticsManager>();
    // This frame lets no time pass, but gives the manager added above a turn before the level
    // editor exists.
    _stage->engine.RunFrame(0);
    AddLevelEditor();
}

void LiveView::AddLevelEditor() {
    // The panel does the typing, so the field is never shown.
    Node& node = World::Get().LastingRoot().AddChild("LevelEditor");
    node.SetActive(false);
    _speedField = node.Add<TextField>(node.AddChild().Add<Label>("", TextStyle{}), nullptr);
    // The builder looks the design up when it is called, not now, so a design must have been shown
    // by then.
    const auto buildShown = [this](Node& root) -> LevelController& {
        return BuildLevel(root, _shown->level, _shown->belt);
    };
    _levelEditor = node.Add<LevelEditor>(LevelEditor::Parts{.levelTemplete = buildShown, .input = _speedField});
    SetSpeed(_speed);
}

}  // namespace tindrel
