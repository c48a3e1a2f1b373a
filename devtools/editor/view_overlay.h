#pragma once

#include <optional>

#include "editor/desk.h"

namespace tindrel {

/// Lies over the live view of a design. It turns the pointer into strokes of the brush, and marks what the level itself
/// does not show: empty cells, concealed colours, the winning order and the belt's markers.
class ViewOverlay {
public:
    /// In window points from the top left.
    static Vec2 CellPlace(const LevelFile& level, Cell cell);
    static Vec2 MarkerPlace(Vec2 marker);

    /// Fills the present ImGui window.
    void LayOut(Desk& desk, const Verdict& verdict, Design& design);

    /// The belt is not worth building until its marker has been let go.
    bool IsPullingMarker() const { return _pull.has_value(); }

private:
    struct Pull {
        int marker = 0;
        BeltShape before;
    };

    void UseBrush(Desk& desk, Design& design);
    void Reshape(Design& design);

    std::optional<Cell> _lastStroked;
    std::optional<Pull> _pull;
};

}  // namespace tindrel
