#pragma once

#include <optional>

#include "foundation/configs.h"

namespace tindrel {

/// The colour record of a board element.
struct ShooterData {
    Configs::COLOR color = Configs::COLOR::YELLOW;
};

/// The cell that a board element stands on, and its colour if it has one. Row 0 is nearest the deck and column 0 is on
/// the left of the screen.
struct GridData {
    GridData() = default;
    GridData(int r, int c) : row(r), column(c) {}

    bool IsSameCell(const GridData& other) const { return row == other.row && column == other.column; }

    int row = 0;
    int column = 0;
    std::optional<ShooterData> shooterData;
};

/// The side of a tunnel on which its shooters come out. `Up` is toward the deck.
enum class TunelDirection { Right, Left, Up, Down };

enum class TypeLocked { KEY, LOCK };

}  // namespace tindrel
