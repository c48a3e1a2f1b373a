#pragma once

#include <optional>
#include <vector>

#include "levels/curve.h"

namespace tindrel {

class Dice;

/// One shooter leaving the board in a level's solution.
struct Departure {
    Cell cell;
    /// The tap that sends it, from 0. The two of a pair share one.
    int tap = 0;
    /// 0 for the shooter that starts on the cell, then 1, 2, ... for those that a tunnel puts there.
    int turn = 0;
    Configs::COLOR color = BLANK_COLOR;
};

/// A level in the making.
struct Draft {
    LevelFile level;
    /// Every shooter, in the order of `level.solution`.
    std::vector<Departure> departures;
};

/// Lays out a recipe's outline, tunnels and pairs, settles on an order of taps, and paints the shooters. The belt holds
/// their groups in that same order, so the order wins. `disorder`, from 0 to 100, is how far the order strays from
/// clearing the board front to back and how widely each colour is scattered. Nothing when the layout jams.
std::optional<Draft> LayOutBoard(const Recipe& recipe, int disorder, Dice& dice);

/// The cell across the board's centre line.
Cell Mirror(const LevelFile& level, Cell cell);

/// Whether a normal shooter stands there that is in no pair, has no key or lock and is on no tunnel's exit.
bool IsPlain(const LevelFile& level, Cell cell);

}  // namespace tindrel
