/*
 * Judges a design in steps, where the first problem found ends the work. The file's own rules come
 * first, then the belt's geometry, then the search for a winning order, and last the odds of the
 * model players and the warnings. The effort sets how many positions are searched and how many
 * random and greedy games are played.
 */
#include "editor/verdict.h"

#include <fmt/format.h>

#include "levels/belt_tuner.h"
#include "levels/palette.h"
#include "tools/spline_from_points.h"

namespace tindrel {
namespace {

constexpr std::size_t QUICK_POSITIONS = 20'000;
constexpr std::size_t FULL_POSITIONS = 1'000'000;
constexpr int QUICK_GAMES = 400;
constexpr int LOOP_SAMPLES = 1000;

// Tries 1000 points of the loop, from 0 to 0.999, as 1 would be the start again. The distances are
// doubled to compare with the full size: a zone 4 wide takes a point 1.9 from its middle, since
// 3.8 is within 4. The zone's y is z on the ground.
bool Crosses(const Spline& loop, const BeltZone& zone) {
    for (int sample = 0; sample < LOOP_SAMPLES; ++sample) {
        const Vec3 away = glm::abs(loop.Position(static_cast<float>(sample) / LOOP_SAMPLES) - OnGround(zone.center));
        if (2 * away.x <= zone.size.x && 2 * away.z <= zone.size.y) return true;
    }
    return false;
}

/// The model knows no geometry, so it would win on a belt whose rows never come within reach.
std::string BeltProblem(const Design& design) {
    const Spline loop = SplineOnGround(design.belt.markers, true);
    if (!Crosses(loop, design.belt.fireZone)) return "the loop misses its firing zone";
    for (std::size_t lane = 0; lane < design.level.data.CountSideRows.size(); ++lane) {
        if (!Crosses(loop, design.belt.lanes.at(lane).trigger)) {
            return fmt::format("the loop misses the mouth of lane {}", lane);
        }
    }
    return {};
}

std::string FileProblem(LevelFile level) {
    if (level.ShooterColors().empty()) return "there is no piglet on the board yet";
    // The level is a copy, so the design keeps its recorded order. An outdated order is no fault
    // of the file, as Verdict::Of tests it and searches for another if it fails.
    level.solution.clear();
    try {
        CheckLevel(level, "");
        return {};
    } catch (const DataError& error) {
        // Drops the two characters of the ": " at the front of the message.
        return std::string(error.what()).substr(std::string_view(": ").size());
    }
}

/// With every row on the loop the deck never fills, so what is unsolved even then is the fault of the board.
std::string WhyUnsolved(const LevelFile& level, std::size_t positions) {
    LevelFile allOnLoop = level;
    // Replacing the whole of the data empties the lanes too, and the main row count then covers
    // the rows of all groups.
    allOnLoop.data = {.CountMainRow = static_cast<int>(level.groups.size()) * Configs::MAX_BLOCK_ROW_IN_GROUP};
    if (!Solve(LevelModel(allOnLoop), {}, positions)) {
        return "no winning order was found: a piglet is walled in, or waits for something that never comes";
    }
    return "no winning order was found: the deck fills up before its colours come round";
}

std::vector<std::string> Warnings(const Design& design, const Odds& random) {
    std::vector<std::string> warnings;
    if (random.stuck > MAX_STUCK) warnings.emplace_back("Players can run out of taps with slots to spare.");
    if (design.level.data.CountMainRow > design.belt.mainRows) {
        warnings.push_back(fmt::format("The loop is crowded: it has room for {} rows.", design.belt.mainRows));
    }

    std::vector<Configs::COLOR> colors = design.level.ShooterColors();
    // std::unique drops only equal neighbours, so the colours are sorted first: red, blue, red
    // would otherwise stay three.
    std::ranges::sort(colors);
    colors.erase(std::unique(colors.begin(), colors.end()), colors.end());
    // The count is checked first, so that CountConfusions is never given more colours than the
    // limit.
    if (std::ssize(colors) <= MAX_DISTINCT_COLORS && CountConfusions(colors) > 0) {
        warnings.emplace_back("Some of these colours are easily confused.");
    }
    return warnings;
}

}  // namespace

Verdict Verdict::Of(const Design& design, Effort effort) {
    const LevelFile& level = design.level;
    if (std::string problem = FileProblem(level); !problem.empty()) return {.problem = problem};
    if (std::string problem = BeltProblem(design); !problem.empty()) return {.problem = problem};

    const std::size_t positions = effort == Effort::QUICK ? QUICK_POSITIONS : FULL_POSITIONS;
    // The winning order has to hold for the cautious feed, while the odds below are measured on
    // the model's default one.
    const LevelModel cautious(level, Feed::CAUTIOUS);
    // A recorded order that still wins is kept, which also saves the search.
    const auto solution = WinsWith(cautious, level.solution) ? level.solution : Solve(cautious, {}, positions);
    if (!solution) return {.problem = WhyUnsolved(level, positions)};

    const LevelModel model(level);
    const int games = effort == Effort::QUICK ? QUICK_GAMES : RATING_GAMES;
    const Odds random = MeasureOdds(model, Player::RANDOM, games);
    return {.solution = *solution,
            .random = random,
            .greedy = MeasureOdds(model, Player::GREEDY, games),
            .warnings = Warnings(design, random)};
}

}  // namespace tindrel
