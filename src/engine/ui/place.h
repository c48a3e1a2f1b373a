#pragma once

/// Where a UI rectangle stands in its parent, in canvas units with y up.

#include "engine/core/math.h"

namespace tindrel {

/// Points of a rectangle, as fractions of it.
namespace Anchor {
inline constexpr Vec2 TOP_LEFT{0, 1};
inline constexpr Vec2 TOP{0.5f, 1};
inline constexpr Vec2 TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f};
inline constexpr Vec2 CENTER{0.5f, 0.5f};
inline constexpr Vec2 RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0};
inline constexpr Vec2 BOTTOM{0.5f, 0};
inline constexpr Vec2 BOTTOM_RIGHT{1, 0};
}  // namespace Anchor

struct Place {
    Vec2 anchorMin = Anchor::CENTER;
    Vec2 anchorMax = Anchor::CENTER;
    Vec2 pivot = Anchor::CENTER;  ///< The point of the rectangle at which its node stands.
    Vec2 position{};              ///< From the anchors to the pivot.
    Vec2 size{};                  ///< Beyond the span of the anchors.

    constexpr Place WithPivot(Vec2 point) const { return {anchorMin, anchorMax, point, position, size}; }
};

/// Its middle at (x, y) from that point of the parent.
constexpr Place At(Vec2 anchor, float x, float y, float width = 0, float height = 0) {
    return {.anchorMin = anchor, .anchorMax = anchor, .position = {x, y}, .size = {width, height}};
}

/// Its middle at (x, y) from the parent's.
constexpr Place At(float x, float y, float width = 0, float height = 0) {
    return At(Anchor::CENTER, x, y, width, height);
}

/// All of the parent but for these margins.
constexpr Place Inset(float left, float top, float right, float bottom) {
    return {.anchorMin = Anchor::BOTTOM_LEFT,
            .anchorMax = Anchor::TOP_RIGHT,
            .position = {(left - right) / 2, (bottom - top) / 2},
            .size = {-left - right, -top - bottom}};
}

constexpr Place Whole(float margin = 0) {
    return Inset(margin, margin, margin, margin);
}

/// A band as wide as the parent that lies against its top, middle or bottom, moved up by `y`.
constexpr Place Band(Vec2 edge, float height, float y = 0) {
    return {.anchorMin = {0, edge.y}, .anchorMax = {1, edge.y}, .pivot = edge, .position = {0, y}, .size = {0, height}};
}

}  // namespace tindrel
