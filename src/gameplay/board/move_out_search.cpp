/*
 * Decides whether a cell can reach the outside of the board by a breadth-first flood over empty
 * cells. `MapBoard` must run first, since it sets the bounding box and marks the occupied cells
 * that `CanReachOutside` then steps around.
 */
#include "gameplay/board/move_out_search.h"

#include <algorithm>
#include <limits>

#include "gameplay/board/grid_element.h"

namespace tindrel {
namespace {

struct Offset {
    int row;
    int column;
};
constexpr Offset OFFSETS[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace

bool MoveOutSearch::CanMoveOut(const GridData& from, std::span<const Ref<GridElement>> elements) {
    MapBoard(elements);
    return CanReachOutside({from.row, from.column});
}

void MoveOutSearch::MapBoard(std::span<const Ref<GridElement>> elements) {
    // Inverted limits let the first element set both corners. With no elements they stay inverted,
    // so every spot counts as outside and the search succeeds at its first step.
    _min = {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    _max = {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    for (const GridElement* element : elements) {
        if (!element) continue;
        const GridData& cell = element->gridData;
        _min = {std::min(_min.row, cell.row), std::min(_min.column, cell.column)};
        _max = {std::max(_max.row, cell.row), std::max(_max.column, cell.column)};
    }
    if (_min.row > _max.row) return;

    _closed.assign(IndexOf(_max) + 1, false);
    // One more than the cells, for the start, which is queued without being marked.
    _frontier.reserve(_closed.size() + 1);
    for (const GridElement* element : elements) {
        if (element) _closed[IndexOf({element->gridData.row, element->gridData.column})] = true;
    }
}

bool MoveOutSearch::CanReachOutside(Spot start) {
    _frontier.assign(1, start);
    for (std::size_t next = 0; next < _frontier.size(); ++next) {
        for (const Offset offset : OFFSETS) {
            const Spot neighbour{_frontier[next].row + offset.row, _frontier[next].column + offset.column};
            // Asked before indexing, since a spot beyond the box has no entry in `_closed`.
            if (IsOutside(neighbour)) return true;
            if (!std::exchange(_closed[IndexOf(neighbour)], true)) _frontier.push_back(neighbour);
        }
    }
    return false;
}

bool MoveOutSearch::IsOutside(Spot spot) const {
    return spot.row < _min.row || spot.row > _max.row || spot.column < _min.column || spot.column > _max.column;
}

std::size_t MoveOutSearch::IndexOf(Spot spot) const {
    const int width = _max.column - _min.column + 1;
    // Row by row: with rows from 0 and columns 0 to 3, row 1 column 2 gives 1 * 4 + 2 = 6.
    return (spot.row - _min.row) * width + spot.column - _min.column;
}

}  // namespace tindrel
