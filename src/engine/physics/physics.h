#pragma once

#include <limits>
#include <optional>

#include "engine/physics/box_collider.h"
#include "engine/scene/node.h"

namespace tindrel {

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vec3 point{};
    float distance = 0;
};

namespace Physics {

/// The nearest enabled collider on those layers. One that holds the ray's origin, or is scaled to nothing, is not hit;
/// nor is a trigger volume.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                  LayerMask mask = ALL_LAYERS);

}  // namespace Physics
}  // namespace tindrel
