#pragma once

#include <span>
#include <string_view>

#include "data/level_file.h"

namespace tindrel {

/// The colour of a shooter that has not been painted yet.
inline constexpr Configs::COLOR BLANK_COLOR = Configs::COLOR::WHITE;

/// The shape of a board.
struct Outline {
    int Shooters() const;
    /// Gives an empty level this board, with blank normal shooters.
    void Draw(LevelFile& level) const;

    std::string_view name;
    /// One word for each row, from the front: `o` is a shooter, `#` a wall and `.` an empty cell.
    std::string_view rows;
};

std::span<const Outline> Outlines();

}  // namespace tindrel
