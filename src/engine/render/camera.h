#pragma once

#include <optional>

#include "engine/core/rgba.h"
#include "engine/scene/node.h"
#include "engine/scene/roster.h"

namespace tindrel {

/// An orthographic camera that looks along its node's +z and fills the screen.
class Camera final : public Component, public Roster<Camera> {
public:
    /// Shades from the bottom of the screen to its top.
    struct Backdrop {
        Rgba bottom;
        Rgba top;
    };

    float Size = 5;  ///< Half the height of the view, in world units.
    int Order = 0;   ///< Among cameras and overlays; higher ones draw later.
    LayerMask Layers = ALL_LAYERS;
    std::optional<Backdrop> Background;  ///< Without one, what was drawn before shows through.

    /// The enabled camera of the lowest order that shows any layer; null when there is none.
    static Camera* Main();

    /// Width over height.
    static float Aspect();

    Vec2 WorldToScreen(const Vec3& point) const;

    /// From the camera's own plane into the scene.
    Ray ScreenRay(Vec2 screenPoint) const;

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

}  // namespace tindrel
