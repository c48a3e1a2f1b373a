#pragma once

#include "engine/core/rgba.h"
#include "engine/render/painter.h"
#include "engine/ui/rect.h"

namespace tindrel {

/// Something that shows on a canvas, beneath its node's children. A node holds at most one.
class Graphic : public Widget {
public:
    Rgba Color = WHITE;

    /// `at` maps the node's own space to the screen; `alpha` is that of the groups above.
    virtual void Paint(Painter& painter, const Placement& at, float alpha) const = 0;

    /// Puts a graphic that looks like this one on another node.
    virtual void CopyTo(Node& /*node*/) const {}
};

}  // namespace tindrel
