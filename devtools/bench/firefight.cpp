/*
 * Plays one fixed level by replaying its recorded solution as taps on the screen. The constructor
 * saves the level as the player's current one before the launch, so that the game starts on it.
 * `Begin` must come before `Step`: it loads the level and queues the taps, and then steps until a
 * shooter is active. `Step` taps when it is time and there is room, and runs one frame.
 */
#include "bench/firefight.h"

#include "content/level/level_template.h"
#include "drive/level_play.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "foundation/configs.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_controller.h"

namespace tindrel {
namespace {

constexpr int FRAMES_BETWEEN_TAPS = 30;
constexpr double SECONDS_FOR_THE_COVER = 2;

void LogErrors(LogLevel level, std::string_view line) {
    if (level == LogLevel::ERROR) Log::ToStandardError(level, line);
}

}  // namespace

Firefight::Firefight() : _session({.log = LogErrors}) {
    _session.Store().SetInt(Configs::CURRENT_LEVEL, LEVEL);
    _session.Store().SetInt(Configs::UNLOCKED_LEVEL, LEVEL);
    _session.Launch();
}

LevelController& Firefight::Level() {
    return *GameController::Instance()->CurrentLevel();
}

void Firefight::Begin() {
    // The first fight uses the launch of the constructor; a later one launches the game again.
    if (Time::Frame() > 1) _session.Launch();
    _session.Await([] { return Scenes::Get().ActiveIndex() != static_cast<int>(Configs::SCENE_INDEX::LOAD); },
                   "the game");
    _session.Wait(SECONDS_FOR_THE_COVER);
    GameManager::Instance()->LoadScene(Configs::SCENE_INDEX::MAIN, true);
    _session.RunFrames(2);
    LevelPlay::UntilPlaying(_session);

    const std::vector<Cell>& taps = Level().Self().Get<RecordedSolution>()->Taps;
    // Stored backwards, so that `pop_back` takes them in the recorded order: taps A, B, C are kept
    // as C, B, A.
    _tapsLeft.assign(taps.rbegin(), taps.rend());
    for (int frame = 0; !IsFiring(); ++frame) {
        if (frame == FRAMES) throw DriveError("the deck does not open fire");
        Step();
    }
}

bool Firefight::IsFiring() {
    return !Level().GridController()->ColorToActiveShooter().empty();
}

void Firefight::Step() {
    // The count goes on while there is no room, so a tap that is overdue comes in the first frame
    // that has a place for it.
    if (++_framesSinceTap >= FRAMES_BETWEEN_TAPS && Level().GridController()->CanContain(1)) TapNext();
    _session.RunFrames();
}

void Firefight::TapNext() {
    if (_tapsLeft.empty()) return;
    const Vec2 place = LevelPlay::CellPlace(_tapsLeft.back());
    for (const auto kind : {PointerEvent::Kind::DOWN, PointerEvent::Kind::UP})
        Input::Get().Post({.kind = kind, .position = place});
    _tapsLeft.pop_back();
    _framesSinceTap = 0;
}

}  // namespace tindrel
