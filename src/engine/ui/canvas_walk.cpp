/*
 * Walks a canvas depth first, a parent before its children, and skips inactive branches. Alpha and
 * clip are passed by value, so what a node adds reaches its own subtree and not its siblings.
 */
#include "engine/ui/canvas_walk.h"

#include <cmath>
#include <vector>

#include "engine/ui/alpha_group.h"
#include "engine/ui/canvas.h"

namespace tindrel {
namespace {

constexpr float FAINTEST_ALPHA = 1.0f / 255;
constexpr float SMALLEST_SCALE_SQUARED = 1e-6f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

void Walk(const Canvas& canvas, Node& node, float alpha, std::optional<Area> clip, const CanvasVisitor& visit) {
    if (const auto* group = node.Get<AlphaGroup>()) alpha *= group->Alpha;
    const CanvasItem item{node, node.Get<Rect>(), canvas.PlacementOf(node), alpha, clip};
    visit(item);

    // Comes after the visit, so a rectangle clips what is below it but not itself.
    if (item.rect && item.rect->ClipsChildren) {
        const Area own = item.ScreenArea();
        clip = clip ? Area{glm::max(own.min, clip->min), glm::min(own.max, clip->max)} : own;
    }
    for (Node* child : node.Children()) {
        if (child->IsActive()) Walk(canvas, *child, alpha, clip, visit);
    }
}

}  // namespace

bool CanvasItem::IsVisible() const {
    // The cross product is the area of one unit square in pixels, so a node flattened along one
    // axis is hidden too.
    return alpha >= FAINTEST_ALPHA && std::abs(Cross(placement.xAxis, placement.yAxis)) >= SMALLEST_SCALE_SQUARED;
}

Area CanvasItem::ScreenArea() const {
    const Area local = rect ? rect->LocalArea() : Area{};
    const Vec2 middle = placement.Apply(local.Center());
    // Half of the upright box around a turned rectangle: 100 by 20 at a quarter turn and one pixel
    // a unit gives (10, 50).
    const Vec2 half = (glm::abs(placement.xAxis) * local.Size().x + glm::abs(placement.yAxis) * local.Size().y) * 0.5f;
    return {middle - half, middle + half};
}

bool CanvasItem::Covers(Vec2 screenPoint) const {
    const float determinant = Cross(placement.xAxis, placement.yAxis);
    if (!rect || determinant == 0 || (clip && !clip->Contains(screenPoint))) return false;
    // Undoes the placement to get the pixel in the node's own space, which needs the determinant
    // not to be zero.
    const Vec2 offset = screenPoint - placement.origin;
    return rect->LocalArea().Contains(Vec2(Cross(offset, placement.yAxis), Cross(placement.xAxis, offset)) /
                                      determinant);
}

void WalkCanvas(const Canvas& canvas, const CanvasVisitor& visit) {
    Walk(canvas, canvas.Self(), 1, std::nullopt, visit);
}

void WalkAllCanvases(const CanvasVisitor& visit) {
    std::vector<Overlay*> overlays(Overlay::All().begin(), Overlay::All().end());
    // Stable, so canvases of equal order keep their order in the list.
    std::ranges::stable_sort(overlays, {}, &Overlay::Order);
    for (const Overlay* overlay : overlays) {
        if (const auto* canvas = dynamic_cast<const Canvas*>(overlay)) WalkCanvas(*canvas, visit);
    }
}

}  // namespace tindrel
