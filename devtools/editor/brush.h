#pragma once

#include <optional>
#include <string_view>

#include "editor/design.h"

namespace tindrel {

/// What a click on the board does.
class Brush {
public:
    enum class Tool { SELECT, PAINT, ERASE, PAIR, LOCK, RESHAPE };

    Tool tool = Tool::PAINT;
    ElementKind kind = ElementKind::NORMAL;  ///< What PAINT puts down.
    Configs::COLOR color = Configs::COLOR::YELLOW;
    std::optional<Cell> selected;  ///< The cell whose values are shown.

    /// The first end of a pair, or the key, while the other is awaited.
    std::optional<Cell> firstEnd;

    /// Returns why nothing came of it, or the empty text. Painting over the same kind keeps the cell's values, and on
    /// a tunnel it adds to the queue. A tie takes two presses; a press on an end of one removes it.
    std::string_view Press(Design& design, Cell cell);

    /// The held pointer has come onto another cell.
    void Drag(Design& design, Cell cell);

private:
    void Paint(Design& design, Cell cell) const;
    std::string_view Tie(Design& design, Cell cell);
};

/// Moves one marker of the loop, and its neighbours part of the way, so that the curve stays smooth.
void PullMarker(BeltShape& belt, int marker, glm::vec2 offset);

}  // namespace tindrel
