/*
 * Passes a ball's world matrix, diameter, material and rim to the view.
 */
#include "engine/render/ball.h"

#include "engine/render/world_view.h"
#include "engine/scene/node.h"

namespace tindrel {

void Ball::Draw(WorldView& view) const {
    view.DrawBall(Self().WorldMatrix(), Diameter, GetMaterial(), Outline);
}

}  // namespace tindrel
