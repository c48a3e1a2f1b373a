/*
 * Draws a picture either by size and angle on screen or by two world axes, as its facing asks.
 */
#include "engine/render/sprite.h"

#include "engine/render/world_view.h"
#include "engine/scene/node.h"

namespace tindrel {

void Sprite::Draw(WorldView& view) const {
    const Node& node = Self();
    if (look.facing == Facing::CAMERA) {
        view.DrawSprite(node.Position(), look.size * Vec2(node.WorldScale()), Roll, look.picture, GetMaterial(),
                        look.dye);
        return;
    }
    // The roll comes before the node's matrix, so the picture turns within its own plane.
    const glm::mat3 axes = glm::mat3(node.WorldMatrix()) * glm::mat3_cast(Euler(0, -Roll, 0));
    view.DrawSprite(node.Position(), axes[0] * -look.size.x, axes[2] * -look.size.y, look.picture, GetMaterial(),
                    look.dye);
}

}  // namespace tindrel
