/*
 * Plays a level's rules without the game, either in many random games to measure odds or in a
 * depth-first search for one winning list of taps. The model is only read; every game and every
 * branch of the search changes its own copy of a position. Greedy games and the search share one
 * ranking of cells, by how many belt groups want their colour.
 */
#include "levels/players.h"

#include <algorithm>
#include <bit>
#include <string>
#include <unordered_set>

#include "levels/dice.h"

namespace tindrel {
namespace {

using Position = LevelModel::Position;

// Clears the lowest set bit once for each cell skipped, then reads the next. With cells 1, 2 and 4
// and a draw of 1, cell 1 is dropped and 2 is returned. The set must not be empty.
int AnyOf(CellSet cells, Dice& dice) {
    for (int skipped = dice.Below(std::popcount(cells)); skipped > 0; --skipped) cells &= cells - 1;
    return std::countr_zero(cells);
}

// Keeps all cells that tie for the highest demand: demands of 2, 3 and 3 leave the last two.
// Starting from 0 lets cells that nothing on the belt wants through when there is no better one.
CellSet MostWanted(const LevelModel& model, const Position& position, CellSet cells) {
    CellSet best = 0;
    int bestDemand = 0;
    for (; cells != 0; cells &= cells - 1) {
        const int cell = std::countr_zero(cells);
        const int demand = model.Demand(position, cell);
        if (demand < bestDemand) continue;
        best = CellBit(cell) | (demand == bestDemand ? best : 0);
        bestDemand = demand;
    }
    return best;
}

Position PlayToTheEnd(const LevelModel& model, Player player, Dice& dice) {
    Position position = model.Start();
    while (const CellSet legal = model.LegalTaps(position)) {
        model.Tap(position, AnyOf(player == Player::GREEDY ? MostWanted(model, position, legal) : legal, dice));
    }
    return position;
}

/// Nothing when a tap is refused.
std::optional<Position> PositionAfter(const LevelModel& model, std::span<const Cell> taps) {
    Position position = model.Start();
    for (const Cell tap : taps) {
        // `Tap` itself tests no path and needs room in the deck, so each recorded tap is checked
        // first.
        if (!(model.LegalTaps(position) & CellBit(CellIndex(tap)))) return std::nullopt;
        model.Tap(position, CellIndex(tap));
    }
    return position;
}

struct Search {
    /// What has left the board decides everything else about a position, in whatever order it left.
    static std::string Key(const Position& position) {
        // Both parts have a fixed length, so joining them cannot make two different boards look
        // alike.
        const auto board = std::bit_cast<std::array<char, sizeof(CellSet)>>(position.shooters);
        return std::string(board.begin(), board.end()).append(position.released.begin(), position.released.end());
    }

    bool Extend(const Position& position) {
        if (model.IsWon(position)) return true;
        // A position seen before has already failed, so it is not tried again. Once the limit is
        // reached, every position that is not yet won fails too, so a search without a result does
        // not prove the level unwinnable.
        if (seen.size() >= maxPositions || !seen.insert(Key(position)).second) return false;

        for (CellSet untried = model.LegalTaps(position); untried != 0;) {
            // Ranking the remaining cells afresh tries them from highest demand to lowest, ties by
            // lowest cell index.
            const int cell = std::countr_zero(MostWanted(model, position, untried));
            untried &= ~CellBit(cell);
            Position next = position;
            model.Tap(next, cell);
            taps.push_back(CellAt(cell));
            // On success the taps stay in place, so the list holds the whole winning path; a
            // failed branch removes its own.
            if (Extend(next)) return true;
            taps.pop_back();
        }
        return false;
    }

    const LevelModel& model;
    size_t maxPositions;
    std::vector<Cell> taps;
    std::unordered_set<std::string> seen;
};

}  // namespace

Odds MeasureOdds(const LevelModel& model, Player player, int games, uint32_t seed) {
    Dice dice(seed);
    Odds counts;
    for (int game = 0; game < games; ++game) {
        const Position end = PlayToTheEnd(model, player, dice);
        if (model.IsWon(end)) {
            ++counts.won;
        } else if (!model.IsDeckFull(end)) {
            ++counts.stuck;
        }
    }
    // Both are per thousand and rounded down, so 1 win in 3 games gives 333. `games` must not be
    // 0. The remainder are mostly games lost with a full deck.
    return {counts.won * 1000 / games, counts.stuck * 1000 / games};
}

bool WinsWith(const LevelModel& model, std::span<const Cell> taps) {
    const std::optional<Position> end = PositionAfter(model, taps);
    return end && model.IsWon(*end);
}

std::optional<std::vector<Cell>> Solve(const LevelModel& model, std::span<const Cell> opening, size_t maxPositions) {
    const std::optional<Position> start = PositionAfter(model, opening);
    // The list starts with the opening, so the answer can be replayed from the level's start.
    Search search{model, maxPositions, {opening.begin(), opening.end()}};
    if (!start || !search.Extend(*start)) return std::nullopt;
    return search.taps;
}

}  // namespace tindrel
