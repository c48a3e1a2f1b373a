/*
 * Finds neighbours and elements by cell, gathers the shooters' colours and lays out the full list
 * that a board is built from. Elements are kept as a plain list and not a grid, so each look-up by
 * cell is a search through them, and an empty cell is one that no element names.
 */
#include "data/level_file.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tindrel {

// The result may lie off the board, such as row -1 for `Up` from row 0.
Cell Cell::Neighbour(TunelDirection side) const {
    switch (side) {
        case TunelDirection::Right: return {row, column + 1};
        case TunelDirection::Left: return {row, column - 1};
        case TunelDirection::Up: return {row - 1, column};
        case TunelDirection::Down: return {row + 1, column};
    }
    return *this;
}

bool Cell::Touches(Cell other) const {
    // A diagonal neighbour is 2 away and the cell itself 0, so neither touches.
    return std::abs(row - other.row) + std::abs(column - other.column) == 1;
}

GridData LevelElement::ToGridData() const {
    GridData data(cell.row, cell.column);
    if (IsShooter()) data.shooterData = ShooterData{color};
    return data;
}

const LevelElement* LevelFile::At(Cell cell) const {
    const auto found = std::ranges::find(elements, cell, &LevelElement::cell);
    return found == elements.end() ? nullptr : &*found;
}

LevelElement* LevelFile::At(Cell cell) {
    // `as_const` picks the const overload; without it this would call itself.
    return const_cast<LevelElement*>(std::as_const(*this).At(cell));
}

std::vector<Configs::COLOR> LevelFile::ShooterColors() const {
    std::vector<Configs::COLOR> colors;
    for (const LevelElement& element : elements) {
        if (element.IsShooter()) colors.push_back(element.color);
    }
    for (const LevelElement& element : elements) {
        if (element.kind == ElementKind::TUNNEL)
            colors.insert(colors.end(), element.queue.begin(), element.queue.end());
    }
    return colors;
}

std::vector<LevelElement> ListElements(const LevelFile& level) {
    std::vector<LevelElement> list = level.elements;
    // Sorted before the rim is added, so that its walls stay at the end.
    std::ranges::sort(list, {},
                      [](const LevelElement& element) { return std::pair(element.cell.row, element.cell.column); });

    const auto addRim = [&list](Cell cell) {
        list.push_back({.kind = ElementKind::WALL, .cell = cell, .isRim = true});
    };
    for (int row = 0; row < level.rows; ++row) {
        addRim({row, -1});
        addRim({row, level.columns});
    }
    for (int column = 0; column < level.columns; ++column) addRim({level.rows, column});
    return list;
}

}  // namespace tindrel
