#pragma once

#include "engine/render/overlay.h"
#include "engine/render/painter.h"
#include "engine/ui/rect.h"

namespace tindrel {

class Camera;

/// The root of a tree of UI, drawn in sibling order. Its rectangle covers the screen, scaled so that it has the
/// reference width, the reference height, or a blend of the two. Canvases do not nest.
///
/// Its nodes have world positions like any others: the canvas fills its camera's view in the xy plane. So canvases
/// that share a camera, or have none, can hand nodes and positions to each other.
class Canvas final : public Overlay {
public:
    static constexpr Vec2 REFERENCE_SIZE{1080, 1920};

    /// The `Camera::Size` that a canvas without a camera assumes, at the origin.
    static constexpr float DEFAULT_VIEW_SIZE = 25;

    explicit Canvas(int order) : Overlay(order) {}

    /// 0 keeps the reference width, 1 the reference height.
    void SetMatch(float match);
    void SetCamera(Camera* camera);

    Vec2 WorldToScreen(const Vec3& point) const;
    Vec3 ScreenToWorld(Vec2 point) const;

    /// How the space of a node on this canvas lies on the screen.
    Placement PlacementOf(const Node& node) const;

    /// Follows the screen's size and the camera.
    void Fit();

    void Paint(Painter& painter) override;

private:
    void OnAttach() override { Fit(); }

    Ref<Camera> _camera;
    float _match = 0;
    Vec2 _fittedScreen{};
    Vec2 _viewCenter{};
    float _viewSize = 0;
};

}  // namespace tindrel
