#pragma once

/// The one walk over the UI that drawing, the pointer and the queries share.

#include <functional>
#include <optional>

#include "engine/render/painter.h"

namespace tindrel {

class Canvas;
class Node;
class Rect;

/// An active node of a canvas, with what it inherits from those above.
struct CanvasItem {
    Node& node;
    const Rect* rect;  ///< May be null.
    Placement placement;
    float alpha;
    std::optional<Area> clip;

    /// Neither faded out nor scaled to nothing.
    bool IsVisible() const;

    /// The pixels around its rectangle.
    Area ScreenArea() const;

    /// Whether that pixel is within its rectangle and its clip.
    bool Covers(Vec2 screenPoint) const;
};

using CanvasVisitor = std::function<void(const CanvasItem&)>;

/// In drawing order. The visitor must leave the tree as it is.
void WalkCanvas(const Canvas& canvas, const CanvasVisitor& visit);
void WalkAllCanvases(const CanvasVisitor& visit);

}  // namespace tindrel
