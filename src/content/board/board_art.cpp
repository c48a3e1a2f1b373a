/*
 * Converts between world space and the screen's axes, and makes the picture and text nodes that
 * are placed along those axes.
 */
#include "content/board/board_art.h"

#include "content/palette.h"
#include "engine/render/world_label.h"
#include "engine/scene/node.h"

namespace tindrel {
namespace {

// A picture 165 units wide comes out 0.33 wide, which is the width of a cell.
constexpr float PICTURE_UNITS_PER_WORLD_UNIT = 500;

}  // namespace

Vec2 DirectionOnScreen(const Vec3& direction) {
    const Vec2 seen{glm::dot(direction, SCREEN_RIGHT), glm::dot(direction, SCREEN_UP)};
    // The threshold keeps `normalize` from dividing by a length near zero.
    return glm::length(seen) > 1e-4f ? glm::normalize(seen) : Vec2(0, 1);
}

Vec2 WorldSize(const Picture& picture) {
    return picture.NativeSize() / PICTURE_UNITS_PER_WORLD_UNIT;
}

Sprite& AddCard(Node& parent, const Card& card) {
    // Names the node after the part behind the first slash, so "board/slot" gives "slot". Without
    // a slash, `find` returns `npos`, which wraps to 0 when 1 is added, and the whole name is
    // kept.
    Node& node = parent.AddChild(card.picture.Name().substr(card.picture.Name().find('/') + 1));
    node.SetLocalPosition(OnScreen(card.at));
    auto& sprite =
        node.Add<Sprite>(Sprite::Look{card.picture, WorldSize(card.picture) * card.scale, card.facing, card.dye});
    sprite.Bias = card.nearness;
    return sprite;
}

WorldLabel& AddCounter(Node& parent, Vec2 at, float size) {
    const TextStyle style{.size = size, .outline = Palette::OUTLINE, .outlineWidth = 0.13f, .drop = 0.05f};
    auto& label = parent.AddChild("counter").SetLocalPosition(OnScreen(at)).Add<WorldLabel>(style);
    label.Bias = Nearness::COUNTER;
    return label;
}

}  // namespace tindrel
