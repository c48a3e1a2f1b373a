/*
 * Raycast takes the colliders one by one, each in the space of its own box, where the test is
 * against a plain cube.
 */
#include "engine/physics/physics.h"

#include "engine/physics/box_space.h"

namespace tindrel::Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    std::optional<RaycastHit> nearest;
    for (BoxCollider* collider : BoxCollider::All()) {
        if ((mask & MaskOf(collider->Self().Layer)) == 0) continue;
        const auto box = BoxSpace::Of(collider->Self(), collider->Center, collider->Size);
        if (!box) continue;

        const auto span = BoxSpace::Cross(box->Point(ray.origin), box->Direction(ray.direction));
        if (!span || span->enter < 0 || span->enter > maxDistance) continue;
        // Shortens the ray for the boxes still to come: after a hit at 4, one at 6 is passed over.
        maxDistance = span->enter;
        nearest = RaycastHit{collider, ray.origin + ray.direction * span->enter, span->enter};
    }
    return nearest;
}

}  // namespace tindrel::Physics
