#pragma once

#include <optional>
#include <span>
#include <vector>

#include "levels/level_model.h"

namespace tindrel {

enum class Player {
    /// Takes any legal tap.
    RANDOM,
    /// Takes the colour most wanted on the belt, and any one of several.
    GREEDY,
};

/// How a player's games end, in thousandths.
struct Odds {
    int won = 0;
    /// Free slots but no legal tap: the game offers no rescue there.
    int stuck = 0;
};

/// The games behind the published odds of a level.
inline constexpr int RATING_GAMES = 2000;

/// Plays that many games. The same arguments give the same odds.
Odds MeasureOdds(const LevelModel& model, Player player, int games = RATING_GAMES, uint32_t seed = 0);

/// Whether every tap is accepted and the level is won after the last.
bool WinsWith(const LevelModel& model, std::span<const Cell> taps);

/// Winning taps that begin with `opening`, by depth-first search. Nothing when there are none, or when the search has
/// seen `maxPositions` positions.
std::optional<std::vector<Cell>> Solve(const LevelModel& model, std::span<const Cell> opening = {},
                                       size_t maxPositions = 1'000'000);

}  // namespace tindrel
