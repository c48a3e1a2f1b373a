#pragma once

#include "gameplay/board/grid_element.h"

namespace tindrel {

/// Fills its cell for the whole level.
class WallElement final : public GridElement {
public:
    WallElement() : GridElement(ElementKind::WALL) {}

    bool CanSelected() const override { return false; }
};

}  // namespace tindrel
