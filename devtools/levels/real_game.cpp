/*
 * Drives the real game by taps and reports how a level comes out: along the recorded order, at
 * random, or in step with the model. Each entry point first builds a Trial, which launches a
 * session on prepared player data and returns once the wanted level is playing. The helpers take
 * no session; they read the level and grid that are loaded at that moment, so they are meant to be
 * called while a Trial is alive. Every random choice comes from one seeded Dice, which makes a
 * game repeatable.
 */
#include "levels/real_game.h"

#include <bit>

#include "drive/level_play.h"
#include "foundation/user_data.h"
#include "gameplay/belt/spline_movement_manager.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/grid_element.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"
#include "gameplay/shooter/shooter_controller.h"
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
        // The doubled braces are fmt's escapes for single ones: level 12 with the suffix b gives
        // {"Level": [12], "Suffix": "b"}. This is set before the launch, so the rule is there from
        // the first fetch on.
        _session.Services().remote.values["level_testing_config"] =
            fmt::format(R"({{"Level": [{}], "Suffix": "{}"}})", level.number, level.suffix);
        _session.Launch();
        // For level 5, the tutorials below 5 are completed in either case, and that of 5 itself
        // only when it is SKIPPED.
        for (int number = Configs::START_LEVEL; number <= level.number; ++number) {
            if (number < level.number || tutorial == Tutorial::SKIPPED) UserData::SetTutorialCompleted(number);
        }

        LevelPlay::UntilPlaying(_session);
        // Compares the full address, so a level of the right number but the wrong variant is
        // refused too.
        if (LoadedLevel()->Self().Name != level.Address()) throw DriveError("it was not loaded. " + _loggedError);
        // This is a toggle, not a setter: a second call would undo it, so it runs once per trial.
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
            // Keeps the first error only, as later ones are often its consequences.
            if (level == LogLevel::ERROR && _loggedError.empty()) _loggedError = line;
        };
        return options;
    }

    // Must stay declared above the session. Members are built in this order and destroyed in
    // reverse, so the string exists for whatever the session logs while it starts and while it is
    // taken down.
    std::string _loggedError;
    Session _session;
};

bool IsOver() {
    return !LoadedLevel() || !LoadedLevel()->IsPlaying();
}

// Being over counts as well, so that a wait for the next tap ends with the game instead of running
// to its time limit.
bool CanTapOrIsOver() {
    return IsOver() || (LoadedGrid()->CanContain(1) && !LevelPlay::AcceptedElements().empty());
}

// Reads the state from outermost to innermost: no level left means WON, and a level that is there
// but not playing means LOST. One still playing is STUCK if it has shooters and room for one more,
// else HUNG. The last two hold only once the caller has waited long enough for the game to move
// on.
Ending EndingNow() {
    if (!LoadedLevel()) return Ending::WON;
    if (!LoadedLevel()->IsPlaying()) return Ending::LOST;
    const bool hasShooters = std::ranges::any_of(LevelPlay::BoardElements(), &GridElement::Shooter);
    return hasShooters && LoadedGrid()->CanContain(1) ? Ending::STUCK : Ending::HUNG;
}

// Indexed by the value of Ending, so the order must follow that enum.
constexpr std::string_view ENDING_NAMES[] = {"won", "lost", "stuck", "hung"};

CellSet AcceptedCells() {
    CellSet cells = 0;
    for (const GridElement* element : LevelPlay::AcceptedElements())
        cells |= CellBit(CellIndex(LevelPlay::CellOf(*element)));
    return cells;
}

/// The shooters that look awake.
CellSet AwakeCells() {
    CellSet cells = 0;
    for (const GridElement* element : LevelPlay::BoardElements()) {
        const ShooterController* shooter = element->Shooter();
        if (shooter && shooter->IsOpened()) cells |= CellBit(CellIndex(LevelPlay::CellOf(*element)));
    }
    return cells;
}

std::string ListCells(CellSet cells) {
    std::string text;
    // Each step clears the lowest set bit, 0b1100 to 0b1000 to 0, so the cells come out in
    // ascending index.
    for (; cells != 0; cells &= cells - 1) {
        const Cell cell = CellAt(std::countr_zero(cells));
        text += fmt::format("{}({},{})", text.empty() ? "" : " ", cell.row, cell.column);
    }
    return text.empty() ? "none" : text;
}

/// How the model's patient player has come out, if the game is over for it.
std::optional<Ending> ModelEnding(const LevelModel& model, const LevelModel::Position& position) {
    if (model.IsWon(position)) return Ending::WON;
    if (model.IsDeckFull(position)) return Ending::LOST;
    // Tested last: having no legal tap means STUCK only when the game is neither won nor lost.
    if (model.LegalTaps(position) == 0) return Ending::STUCK;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindFailure(const LevelName& level, const Conditions& conditions) {
    try {
        Trial trial(level, conditions, Tutorial::SHOWN);
        LevelPlay::Solve(trial.Game());
        if (!trial.Game().Shows("Level complete")) return "the win popup did not show";
        // A win is still a failure when the game logged an error on the way.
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

    // Adding, dropping or reordering draws changes the game that a given seed stands for.
    Dice dice(seed, level.number);
    const int longestPause = dice.Pick(LONGEST_PAUSES);
    // Ends when the game is over, or when the whole wait passes without an acceptable tap, which
    // EndingNow then tells apart as STUCK or HUNG.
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

std::optional<std::string> FindModelDifference(const LevelName& level, const LevelFile& file, uint32_t seed,
                                               const Conditions& conditions) {
    Trial trial(level, conditions, Tutorial::SKIPPED);
    Session& game = trial.Game();
    LevelPlay::PlayOrder(game, {});
    LevelPlay::Settle(game);

    const LevelModel model(file);
    LevelModel::Position position = model.Start();
    Dice dice(seed, level.number);
    for (std::string taps;;) {
        const auto differs = [&](std::string_view what) { return fmt::format("{} after the taps [{}]", what, taps); };
        // The model is over at once, while the game may need time to get there. A game that is
        // STUCK goes on playing, so there the wait runs to its full length, and its result is
        // ignored because EndingNow decides.
        if (const std::optional<Ending> expected = ModelEnding(model, position)) {
            (void)game.RunUntil(IsOver, LONGEST_WAIT_SECONDS);
            const Ending ending = EndingNow();
            if (ending == *expected) return std::nullopt;
            return differs(fmt::format("the model has {} but the game {}", ENDING_NAMES[static_cast<int>(*expected)],
                                       ENDING_NAMES[static_cast<int>(ending)]));
        }
        if (IsOver())
            return differs(
                fmt::format("the game is {} and the model is not", ENDING_NAMES[static_cast<int>(EndingNow())]));

        const CellSet legal = model.LegalTaps(position);
        const CellSet accepted = AcceptedCells();
        if (accepted != legal) {
            return differs(fmt::format("the game accepts {} and the model {}", ListCells(accepted), ListCells(legal)));
        }
        if (const CellSet awake = AwakeCells(); awake != model.AwakeCells(position)) {
            return differs(fmt::format("the game shows {} awake and the model {}", ListCells(awake),
                                       ListCells(model.AwakeCells(position))));
        }
        // There is at least one cell to pick, since a position without legal taps has returned
        // above as STUCK.
        std::vector<int> cells;
        for (CellSet rest = legal; rest != 0; rest &= rest - 1) cells.push_back(std::countr_zero(rest));
        const int cell = dice.Pick(cells);
        taps += fmt::format("{}({},{})", taps.empty() ? "" : " ", CellAt(cell).row, CellAt(cell).column);

        LevelPlay::TapCell(game, CellAt(cell));
        model.Tap(position, cell);
        // The model has already made its move in full. The game must come to rest before the next
        // round, or its half-finished state would be compared with the model's finished one.
        game.Wait(UNBLOCK_SECONDS);
        LevelPlay::Settle(game);
    }
}

}  // namespace tindrel
