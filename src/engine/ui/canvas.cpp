/*
 * Fits the canvas to the screen and its camera's view, converts between world and pixels, and
 * paints the graphics. The conversions read the screen and view stored by the last Fit, so Paint
 * runs it before it walks the tree.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/display.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"

namespace tindrel {

void Canvas::SetMatch(float match) {
    _match = match;
    // The clamped screen is at least 1 by 1 and so never equals this, which keeps Fit from
    // returning early with the old match.
    _fittedScreen = {};
    Fit();
}

void Canvas::SetCamera(Camera* camera) {
    _camera = camera;
    Fit();
}

Vec2 Canvas::WorldToScreen(const Vec3& point) const {
    return (_fittedScreen + (Vec2(point) - _viewCenter) * _fittedScreen.y / _viewSize) * 0.5f;
}

Vec3 Canvas::ScreenToWorld(Vec2 point) const {
    return {_viewCenter + (point * 2.0f - _fittedScreen) * _viewSize / _fittedScreen.y, 0};
}

Placement Canvas::PlacementOf(const Node& node) const {
    const Mat4& world = node.WorldMatrix();
    const float pixelsPerUnit = _fittedScreen.y / (2 * _viewSize);
    return {WorldToScreen(world[3]), Vec2(world[0]) * pixelsPerUnit, Vec2(world[1]) * pixelsPerUnit};
}

void Canvas::Fit() {
    const Vec2 screen = glm::max(Display::Size(), Vec2(1));
    const Vec2 viewCenter = _camera ? Vec2(_camera->Self().Position()) : Vec2(0);
    const float viewSize = _camera ? _camera->Size : DEFAULT_VIEW_SIZE;
    if (screen == _fittedScreen && viewCenter == _viewCenter && viewSize == _viewSize) return;
    _fittedScreen = screen;
    _viewCenter = viewCenter;
    _viewSize = viewSize;

    const Vec2 ratio = screen / REFERENCE_SIZE;
    // On a 1080 by 2400 screen the ratio is (1, 1.25): match 0 gives 1080 by 2400, match 1 gives
    // 864 by 1920.
    const Vec2 size = screen / (std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match));
    Rect::Of(Self()).SetSize(size);
    Self().SetLocalScale(2 * viewSize / size.y).SetPosition({viewCenter, 0});
}

void Canvas::Paint(Painter& painter) {
    Fit();
    std::optional<Area> clip;
    WalkCanvas(*this, [&](const CanvasItem& item) {
        const Graphic* graphic = item.node.Get<Graphic>();
        if (!graphic || !graphic->Enabled() || !item.IsVisible()) return;
        // Set only when it differs from the last one, as neighbours often share a clip.
        if (item.clip != clip) painter.Clip(clip = item.clip);
        graphic->Paint(painter, item.placement, item.alpha);
    });
    if (clip) painter.Clip(std::nullopt);
}

}  // namespace tindrel
