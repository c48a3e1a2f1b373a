#include "levels/real_game.h"

#include "drive/level_play.h"
#include "foundation/user_data.h"
#include "gameplay/belt/spline_movement_manager.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/grid_element.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"
#include "levels/dice.h"

namespace tindrel {
namespace {

/// Longer than a tunnel takes to release, and a key to turn.
constexpr double UNBLOCK_SECONDS = 0.7;
/// Many laps of the belt: far more than a full deck needs to shoot all that it holds.
constexpr double LONGEST_WAIT_SECONDS = 300;
/// A hasty player's pauses, in frames. Each game has one of these as its longest.
constexpr int LONGEST_PAUSES[] = {2, 30, 120, 480};

enum class Tutorial { SHOWN, SKIPPED };

/// A player who has just reached the level. A variant is chosen by a remote rule, as it would be on a phone.
class Trial {
public:
    Trial(const LevelName& level, const Conditions& conditions, Tutorial tutorial) : _session(Options(conditions)) {
        _session.Store().SetInt(Configs::UNLOCKED_LEVEL, level.number);
        _session.Services().remote.values["level_testing_config"] =
            fmt::format(R"({{"Level": [{}], "Suffix": "{}"}})", level.number, level.suffix);
        _session.Launch();
        for (int number = Configs::START_LEVEL; number <= level.number; ++number) {
            if (number < level.number || tutorial == Tutorial::SKIPPED) UserData::SetTutorialCompleted(number);
        }

        LevelPlay::UntilPlaying(_session);
        if (LoadedLevel()->Self().Name != level.Address()) throw DriveError("it was not loaded. " + _loggedError);
        if (conditions.isDoubleSpeed) SplineMovementManager::Instance()->ToggleExtraMutiple();
    }

    Session& Game() { return _session; }

    /// The first error in the game's log; empty when there is none.
    const std::string& LoggedError() const { return _loggedError; }

private:
    Session::Options Options(const Conditions& conditions) {
        Session::Options options{.framesPerSecond = conditions.framesPerSecond};
        if (!conditions.assets.empty()) options.extraAssetFolders = {conditions.assets};
        options.log = [this](LogLevel level, std::string_view line) {
            if (level == LogLevel::ERROR && _loggedError.empty()) _loggedError = line;
        };
        return options;
    }

    std::string _loggedError;
    Session _session;
};

bool IsOver() {
    return !LoadedLevel() || !LoadedLevel()->IsPlaying();
}

bool CanTapOrIsOver() {
    return IsOver() || (LoadedGrid()->CanContain(1) && !LevelPlay::AcceptedElements().empty());
}

Ending EndingNow() {
    if (!LoadedLevel()) return Ending::WON;
    if (!LoadedLevel()->IsPlaying()) return Ending::LOST;
    const bool hasShooters = std::ranges::any_of(LevelPlay::BoardElements(), &GridElement::Shooter);
    return hasShooters && LoadedGrid()->CanContain(1) ? Ending::STUCK : Ending::HUNG;
}

}  // namespace

std::optional<std::string> FindFailure(const LevelName& level, const Conditions& conditions) {
    try {
        Trial trial(level, conditions, Tutorial::SHOWN);
        LevelPlay::Solve(trial.Game());
        if (!trial.Game().Shows("Level complete")) return "the win popup did not show";
        if (!trial.LoggedError().empty()) return "the game logged: " + trial.LoggedError();
        return std::nullopt;
    } catch (const DriveError& error) {
        return error.what();
    }
}

Ending PlayAtRandom(const LevelName& level, Pace pace, uint32_t seed, const Conditions& conditions) {
    Trial trial(level, conditions, Tutorial::SKIPPED);
    Session& game = trial.Game();
    LevelPlay::PlayOrder(game, {});

    Dice dice(seed, level.number);
    const int longestPause = dice.Pick(LONGEST_PAUSES);
    while (game.RunUntil(CanTapOrIsOver, LONGEST_WAIT_SECONDS) && !IsOver()) {
        const GridData chosen = dice.Pick(LevelPlay::AcceptedElements())->gridData;
        LevelPlay::TapCell(game, {chosen.row, chosen.column});
        if (pace == Pace::HASTY) {
            game.RunFrames(dice.Below(longestPause));
        } else {
            game.Wait(UNBLOCK_SECONDS);
            LevelPlay::Settle(game);
        }
    }
    return EndingNow();
}

}  // namespace tindrel
