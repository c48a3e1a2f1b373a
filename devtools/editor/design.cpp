/*
 * Changes a level's board and brings the rest of the level in step with it. The editing methods
 * touch their own list alone and may leave stray ties or too few groups; Settle then clears up the
 * board first and the belt after it. ShareRows turns the wishes in `loopRows` and `lanes` into the
 * row counts stored in the level, and RouteOfGroup reads those counts back.
 */
#include "editor/design.h"

#include <algorithm>
#include <numeric>

namespace tindrel {
namespace {

using Configs::COLOR;

constexpr int GROUP_ROWS = Configs::MAX_BLOCK_ROW_IN_GROUP;
constexpr int BLANK_ROWS = 4;
constexpr int BLANK_COLUMNS = 5;

/// A group that is not needed any more takes a colour that is missing, so that a repainted shooter's groups stay put.
void BalanceGroups(LevelFile& level) {
    // A shooter's colour is listed once for each group it needs, and a matching group strikes one
    // entry off. Take groups red, blue, red, blue after the red shooter turned yellow: both reds
    // become NONE, the two yellows fill their places, and the blues do not move.
    std::vector<COLOR> missing;
    for (const COLOR color : level.ShooterColors()) missing.insert(missing.end(), LevelFile::GROUPS_PER_SHOOTER, color);

    for (BulletData& group : level.groups) {
        const auto needed = std::ranges::find(missing, group.Color);
        if (needed == missing.end()) {
            group.Color = COLOR::NONE;
        } else {
            missing.erase(needed);
        }
    }
    for (const COLOR color : missing) {
        const auto spare = std::ranges::find(level.groups, COLOR::NONE, &BulletData::Color);
        (spare == level.groups.end() ? level.groups.emplace_back() : *spare).Color = color;
    }
    std::erase_if(level.groups, [](const BulletData& group) { return group.Color == COLOR::NONE; });
}

int RowsOfGroups(const LevelFile& level) {
    return static_cast<int>(level.groups.size()) * GROUP_ROWS;
}

}  // namespace

Design Design::Blank(const BeltShape& belt) {
    Design design{.level = {.rows = BLANK_ROWS, .columns = BLANK_COLUMNS}, .lanes = LevelFile::MAX_LANES};
    design.SetBelt(belt);
    return design;
}

Design Design::Of(const LevelFile& level, const BeltShape& belt) {
    // Without lanes all rows lie on the loop, so their count does not tell the wished length, and
    // the belt's own is taken.
    const int lanes = static_cast<int>(level.data.CountSideRows.size());
    return {
        .level = level, .belt = belt, .loopRows = lanes > 0 ? level.data.CountMainRow : belt.mainRows, .lanes = lanes};
}

void Design::Settle() {
    std::erase_if(level.elements, [this](const LevelElement& element) {
        return element.cell.row >= level.rows || element.cell.column >= level.columns;
    });
    // A fixed order lets designs compare equal whatever order their cells were painted in.
    std::ranges::sort(level.elements, {},
                      [](const LevelElement& element) { return std::pair(element.cell.row, element.cell.column); });
    // Comes after the elements off the board are gone, since CanTie looks for an element on the
    // cell.
    std::erase_if(level.pairs, [this](const LinkedPair& pair) { return !CanTie(pair.first) || !CanTie(pair.second); });
    std::erase_if(level.locks, [this](const KeyAndLock& tie) { return !CanTie(tie.key) || !CanTie(tie.lock); });

    BalanceGroups(level);
    const std::vector<int>& laneRows = level.data.CountSideRows;
    // A split that still adds up is kept as it is.
    if (std::accumulate(laneRows.begin(), laneRows.end(), level.data.CountMainRow) != RowsOfGroups(level)) ShareRows();
    for (int group = 0; group < std::ssize(level.groups) && RouteOfGroup(group) == 0; ++group) {
        level.groups[group].IsHidden = false;
    }
}

void Design::ShareRows() {
    const int total = RowsOfGroups(level);
    level.data = {.CountMainRow = lanes == 0 ? total : std::min(total, loopRows)};
    int spare = total - level.data.CountMainRow;
    for (int lanesLeft = lanes; lanesLeft > 0; --lanesLeft) {
        // With 5 spare groups and 2 lanes, the first gets 5 / 2 = 2 whole groups and the last the
        // other 3. With 1 spare group the first lane gets none and is not stored, so the group
        // lands on route 1.
        const int rows = lanesLeft == 1 ? spare : spare / (lanesLeft * GROUP_ROWS) * GROUP_ROWS;
        if (rows > 0) level.data.CountSideRows.push_back(rows);
        spare -= rows;
    }
}

void Design::SetBelt(const BeltShape& shape) {
    belt = shape;
    level.belt = shape.name;
    loopRows = shape.mainRows;
    lanes = std::min(lanes, static_cast<int>(shape.lanes.size()));
    ShareRows();
}

void Design::Put(const LevelElement& element) {
    LevelElement* old = level.At(element.cell);
    (old ? *old : level.elements.emplace_back()) = element;
}

void Design::Erase(Cell cell) {
    std::erase_if(level.elements, [cell](const LevelElement& element) { return element.cell == cell; });
}

bool Design::CanTie(Cell cell) const {
    const LevelElement* element = level.At(cell);
    return element && RowOf(element->kind).takesTies;
}

bool Design::RemovePair(Cell end) {
    return std::erase_if(level.pairs,
                         [end](const LinkedPair& pair) { return pair.first == end || pair.second == end; });
}

bool Design::RemoveLock(Cell end) {
    return std::erase_if(level.locks, [end](const KeyAndLock& tie) { return tie.key == end || tie.lock == end; });
}

void Design::MoveGroup(int from, int to) {
    const BulletData group = level.groups.at(from);
    // `to` counts in the list without the group: moving 0 to 2 in A B C D leaves B C D, then gives
    // B C A D.
    level.groups.erase(level.groups.begin() + from);
    level.groups.insert(level.groups.begin() + to, group);
}

int Design::RouteOfGroup(int group) const {
    int route = 0;
    int start = level.data.CountMainRow;
    for (const int rows : level.data.CountSideRows) {
        // The group's first row decides. With 2 groups on the loop and 3 on the first lane, group
        // 4 has passed one start, at 2, but not the next, at 5, so its route is 1.
        if (group * GROUP_ROWS >= start) ++route;
        start += rows;
    }
    return route;
}

}  // namespace tindrel
