#pragma once

/// Where the cells of a board stand. The board's own space has its origin in the middle of row 0.

#include "data/level_file.h"
#include "engine/core/math.h"
#include "gameplay/flow/level_controller.h"

namespace tindrel {

/// From one column to the next, and from one row to the next.
inline constexpr Vec2 CELL_SIZE{0.33f, 0.33f};

inline constexpr Vec3 BOARD_ORIGIN{0, 0, LevelController::GRID_Z};
inline constexpr float RIM_WIDTH = 0.06f;

/// Column 0 is on the left of the screen, which is +x.
inline Vec3 CellPosition(Cell cell, int columns) {
    const float fromMiddle = static_cast<float>(columns - 1) / 2 - static_cast<float>(cell.column);
    return {fromMiddle * CELL_SIZE.x, 0, static_cast<float>(cell.row) * CELL_SIZE.y};
}

}  // namespace tindrel
