#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_error.h"
#include "data/element_kinds.h"
#include "data/grid_data.h"
#include "data/level_data.h"

namespace tindrel {

/// A place on the board. Row 0 is nearest the deck and column 0 is on the left of the screen.
struct Cell {
    bool operator==(const Cell&) const = default;

    Cell Neighbour(TunelDirection side) const;
    bool Touches(Cell other) const;

    int row = 0;
    int column = 0;
};

/// What stands on one cell when the level starts. A field that the kind does not use keeps its default.
struct LevelElement {
    bool operator==(const LevelElement&) const = default;

    bool IsShooter() const { return RowOf(kind).isShooter; }
    /// The cell, with a colour record for a shooter.
    GridData ToGridData() const;

    ElementKind kind = ElementKind::NORMAL;
    Cell cell;
    /// Every shooter, also one that does not show it yet.
    Configs::COLOR color = Configs::COLOR::NONE;
    /// ICE: the bullets that must be fired to thaw it. BOX: the shooters that must be chosen to open it.
    int count = 0;
    /// CHAIN: choosing a shooter of this colour frees it.
    Configs::COLOR chainColor = Configs::COLOR::NONE;
    /// ZIP: the bag starts open.
    bool isUnzipped = false;
    /// TUNNEL: where its shooters come out, and their colours in order of release.
    TunelDirection direction = TunelDirection::Up;
    std::vector<Configs::COLOR> queue;
    /// WALL: part of the rim that `ListElements` adds, drawn as the board's edge and not as a block.
    bool isRim = false;
};

/// Two neighbouring shooters that leave the board together.
struct LinkedPair {
    bool operator==(const LinkedPair&) const = default;

    Cell first;
    Cell second;
};

/// The shooter on `lock` stays until the one on `key` has left.
struct KeyAndLock {
    bool operator==(const KeyAndLock&) const = default;

    Cell key;
    Cell lock;
    Configs::COLOR color = Configs::COLOR::YELLOW;
};

/// Everything that a level is built from. docs/level-format.md describes the file.
struct LevelFile {
    static constexpr int MAX_SIDE = 8;
    static constexpr int MAX_LANES = 2;
    static constexpr int MAX_QUEUE = 12;
    static constexpr int MAX_SHOOTERS = 100;
    static constexpr int MAX_MAIN_ROWS = 400;
    static constexpr int MAX_COUNTER = 9999;
    static constexpr int NO_TUTORIAL = -1;

    static constexpr int BULLETS_PER_SHOOTER = 100;
    static constexpr int BLOCKS_PER_ROW = 5;
    static constexpr int ROWS_PER_SHOOTER = BULLETS_PER_SHOOTER / BLOCKS_PER_ROW;
    static constexpr int GROUPS_PER_SHOOTER = ROWS_PER_SHOOTER / Configs::MAX_BLOCK_ROW_IN_GROUP;

    bool operator==(const LevelFile&) const = default;

    /// The element drawn on that cell, or null.
    const LevelElement* At(Cell cell) const;
    LevelElement* At(Cell cell);
    /// The colour of every shooter: those on the board, then those queued in tunnels.
    std::vector<Configs::COLOR> ShooterColors() const;

    Configs::TYPE_LEVEL difficulty = Configs::TYPE_LEVEL::NORMAL;
    int tutorial = NO_TUTORIAL;
    /// The name of a `BeltShape`. The level uses as many of its lanes as `data.CountSideRows` has entries.
    std::string belt;
    int slots = 4;

    /// The size of the drawn board, without its rim.
    int rows = 0;
    int columns = 0;
    /// The drawn elements; an empty cell has none. To build a board, use `ListElements`.
    std::vector<LevelElement> elements;
    std::vector<LinkedPair> pairs;
    std::vector<KeyAndLock> locks;

    LevelData data;
    /// The colour groups of the main loop, then of lane 0, then of lane 1.
    std::vector<BulletData> groups;

    /// Taps that win when the player lets the deck finish shooting after each. Empty when none is known.
    std::vector<Cell> solution;
};

/// Every element of the board in the order of the grid's list: the drawn ones row by row from the top left, then the
/// walls of the rim, which close column -1, column `columns` and row `rows` so that the only way out is past row 0.
std::vector<LevelElement> ListElements(const LevelFile& level);

/// Throws a `DataError` for `file` unless the level can be built and its bullets match its blocks.
void CheckLevel(const LevelFile& level, const std::string& file);

/// These return a level that has passed `CheckLevel`, or throw a `DataError`.
LevelFile ReadLevelFile(const std::filesystem::path& file);
LevelFile ParseLevelFile(std::string_view text, const std::string& file);

/// The text of a checked level's file. Equal levels give equal text.
std::string FormatLevelFile(const LevelFile& level);
/// Checks the level, then replaces the file in one step. After a `DataError` the old file is as it was.
void WriteLevelFile(const LevelFile& level, const std::filesystem::path& file);

}  // namespace tindrel
