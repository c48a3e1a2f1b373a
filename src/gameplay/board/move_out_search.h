#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/grid_data.h"
#include "engine/core/ref.h"

namespace tindrel {

class GridElement;

/// Finds whether a cell has a way off the board: through empty cells, in four directions, to anywhere outside the
/// box that bounds the elements. It keeps its working space, so only a board larger than any before allocates.
class MoveOutSearch {
public:
    bool CanMoveOut(const GridData& from, std::span<const Ref<GridElement>> elements);

private:
    struct Spot {
        int row;
        int column;
    };

    void MapBoard(std::span<const Ref<GridElement>> elements);
    bool CanReachOutside(Spot start);
    bool IsOutside(Spot spot) const;
    std::size_t IndexOf(Spot spot) const;

    Spot _min{};
    Spot _max{};
    std::vector<std::uint8_t> _closed;  ///< For each cell of the box: it is occupied, or was reached already.
    std::vector<Spot> _frontier;
};

}  // namespace tindrel
