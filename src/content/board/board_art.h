#pragma once

/// The board's pictures are drawn as the camera sees them, so its templates lay them out on the screen's axes.

#include "engine/render/sprite.h"

namespace tindrel {

class WorldLabel;

inline constexpr Vec3 SCREEN_RIGHT{-1, 0, 0};
inline constexpr Vec3 SCREEN_UP{0, 0.5f, -0.8660254f};

/// How much nearer than its cell a thing counts. A hopping piglet stays behind `COVER`, and the next row is in front
/// of them all.
namespace Nearness {
inline constexpr float BEHIND = -0.02f;
inline constexpr float COVER = 0.12f;
inline constexpr float STEP = 0.005f;
inline constexpr float COUNTER = 0.16f;
}  // namespace Nearness

/// A move across the screen that comes no nearer to the camera.
inline Vec3 OnScreen(Vec2 offset) {
    return SCREEN_RIGHT * offset.x + SCREEN_UP * offset.y;
}

/// Of unit length; up for a direction that points at the camera.
Vec2 DirectionOnScreen(const Vec3& direction);

/// The size at which a picture of art/board is meant to show.
Vec2 WorldSize(const Picture& picture);

struct Card {
    Picture picture;
    Vec2 at{};  ///< On the screen's axes.
    float nearness = 0;
    Vec2 scale{1};
    Sprite::Dye dye = Sprite::Dye::MULTIPLY;
    Sprite::Facing facing = Sprite::Facing::CAMERA;
};

/// These make a child of `parent` that is drawn among the shooters.
Sprite& AddCard(Node& parent, const Card& card);
WorldLabel& AddCounter(Node& parent, Vec2 at, float size);

}  // namespace tindrel
