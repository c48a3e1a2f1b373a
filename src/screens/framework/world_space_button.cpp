/*
 * Casts a ray from the main camera on each press and raises the event if it hits this node.
 */
#include "screens/framework/world_space_button.h"

#include "engine/core/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace tindrel {

void WorldSpaceButton::OnUpdate() {
    const auto point = Input::PrimaryDown();
    const Camera* camera = Camera::Main();
    if (!point || !camera) return;
    const auto hit = Physics::Raycast(camera->ScreenRay(*point));
    // Nodes are compared by address, so a hit on a child's collider does not count.
    if (hit && &hit->collider->Self() == &Self()) OnClick.Raise();
}

}  // namespace tindrel
