/*
 * Holds the catalogue of board shapes as small text drawings and turns a chosen one into level
 * elements. The same string serves for counting shooters and for drawing them, so the two cannot
 * disagree. Callers get a view of the constant table, then ask an entry for its count or have it
 * drawn into a level.
 */
#include "levels/outlines.h"

#include <algorithm>

#include "data/level_notation.h"

namespace tindrel {
namespace {

// The empty cell's `.` needs no constant, because a mark that matches neither of these simply adds
// no element.
constexpr char SHOOTER = 'o';
constexpr char WALL = '#';

// Entries run from fewest shooters to most, from 4 in Square to 36 in Full, with ties in no
// special order. Within an entry all words must be equally long. No side may exceed
// `LevelFile::MAX_SIDE`, or `CellIndex` would give two cells the same number.
constexpr Outline OUTLINES[] = {
    {"Square", "oo oo"},
    {"Cup", "o.o ooo"},
    {"Bar", "ooo ooo"},
    {"Hat", ".o. ooo ooo"},
    {"Donut", "ooo o#o ooo"},
    {"Slab", "oooo oooo"},
    {"Wedge", "ooooo #ooo# ##o##"},
    {"Pyramid", "..o.. .ooo. ooooo"},
    {"Bowl", "o..o oooo oooo"},
    {"Bench", "oooo oooo o##o"},
    {"Gem", "#oo# oooo oooo #oo#"},
    {"Tray", "oooo oooo oooo"},
    {"Vee", "oo.oo ooooo #ooo#"},
    {"Kite", "##o## #ooo# ooooo #ooo# ##o##"},
    {"Bridge", "ooooo ooooo oo#oo"},
    {"Frame", "oooo o##o oooo oooo"},
    {"Smile", "oooooo o#oo#o #oooo#"},
    {"Block", "oooo oooo oooo oooo"},
    {"Face", "ooooo o#o#o ooooo #ooo#"},
    {"Tree", "..o.. .ooo. ooooo ooooo #ooo#"},
    {"Heart", "oo.oo ooooo ooooo #ooo# ##o##"},
    {"Boat", "o....o oooooo oooooo #oooo#"},
    {"Stairs", "oo... ooo.. oooo. ooooo ooooo"},
    {"Wheel", "#ooo# ooooo oo#oo ooooo #ooo#"},
    {"Field", "ooooo ooooo ooooo ooooo"},
    {"Hourglass", "ooooo #ooo# #ooo# ooooo ooooo"},
    {"Crown", "o.o.o ooooo ooooo ooooo #ooo#"},
    {"Twins", "oo#oo oo#oo ooooo ooooo oo#oo"},
    {"Funnel", "oooooo oooooo #oooo# #oooo# ##oo##"},
    {"Column", "oooo oooo oooo oooo oooo #oo#"},
    {"Zigzag", "oooo## ooooo# oooooo #ooooo ##oooo"},
    {"Diamond", "##oo## #oooo# oooooo oooooo #oooo# ##oo##"},
    {"Wide", "oooooo oooooo oooooo oooooo"},
    {"Shield", "ooooo ooooo ooooo ooooo #ooo# ##o##"},
    {"Horseshoe", "oo..oo oo..oo oooooo oooooo #oooo#"},
    {"Mountain", "..oo.. .oooo. oooooo oooooo oooooo"},
    {"Butterfly", "oo..oo oooooo #oooo# oooooo oo##oo"},
    {"Dice", "ooooo o#o#o ooooo o#o#o ooooo ooooo"},
    {"Barrel", "#ooo# ooooo ooooo ooooo ooooo #ooo#"},
    {"Invader", ".o..o. oooooo o#oo#o oooooo oooooo o#oo#o"},
    {"Ring", "#oooo# oooooo oo##oo oo##oo oooooo #oooo#"},
    {"Goblet", "oooooo oooooo oooooo #oooo# ##oo## #oooo#"},
    {"Keyhole", "ooooo ooooo oo#oo oo#oo ooooo ooooo"},
    {"Big heart", "oo..oo oooooo oooooo oooooo #oooo# ##oo##"},
    {"Snout", "o....o oooooo oooooo o#oo#o oooooo #oooo#"},
    {"Bottle", "##oo## #oooo# oooooo oooooo oooooo oooooo"},
    {"Terrace", "oooooo oooooo oooooo oooooo oooooo"},
    {"Tower", "ooooo ooooo ooooo ooooo ooooo ooooo"},
    {"Pinwheel", "oooo#o #ooooo oooooo oooooo ooooo# o#oooo"},
    {"Gate", "oooooo oooooo oooooo oooooo oo##oo oo##oo"},
    {"Coin", "#oooo# oooooo oooooo oooooo oooooo #oooo#"},
    {"Window", "oooooo o#oo#o oooooo oooooo o#oo#o oooooo"},
    {"Waist", "oooooo oooooo #oooo# #oooo# oooooo oooooo"},
    {"Castle", "o.oo.o oooooo oooooo oooooo oooooo oo##oo"},
    {"Slope", "oooo.. ooooo. oooooo oooooo oooooo #ooooo"},
    {"Pot", "oooooo oooooo oooooo oooooo oooooo #oooo#"},
    {"Buckle", "oooooo oooooo oo##oo oooooo oooooo oooooo"},
    {"Notch", "oo..oo oooooo oooooo oooooo oooooo oooooo"},
    {"Full", "oooooo oooooo oooooo oooooo oooooo oooooo"},
};

}  // namespace

int Outline::Shooters() const {
    // Spaces between the rows match no mark, so the string can be counted whole: "ooo o#o ooo"
    // gives 3 + 2 + 3 = 8.
    return static_cast<int>(std::ranges::count(rows, SHOOTER));
}

// Sizes are overwritten but elements are appended, so anything already in the level would stay and
// could share a cell with the new ones. Donut sets 3 rows and 3 columns and adds 9 elements: 8
// shooters and a wall at row 1, column 1.
void Outline::Draw(LevelFile& level) const {
    const std::vector<std::string_view> lines = LevelNotation::Words(rows);
    level.rows = static_cast<int>(lines.size());
    // The first row sets the width for all of them, so there must be at least one row.
    level.columns = static_cast<int>(lines.front().size());
    for (int row = 0; row < level.rows; ++row) {
        for (int column = 0; column < level.columns; ++column) {
            // Indexing a `string_view` has no bounds check; this relies on each row being as wide
            // as the first.
            const char mark = lines[row][column];
            if (mark == WALL) level.elements.push_back({.kind = ElementKind::WALL, .cell = {row, column}});
            // The blank colour is an ordinary one, so an unpainted shooter cannot be told from one
            // painted white by looking at the element.
            if (mark == SHOOTER) level.elements.push_back({.cell = {row, column}, .color = BLANK_COLOR});
        }
    }
}

// The table has static storage, so the span and the text its entries point to stay valid for the
// whole run.
std::span<const Outline> Outlines() {
    return OUTLINES;
}

}  // namespace tindrel
