#pragma once

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/scene/node.h"

namespace tindrel {

/// The space in which a node's box is the cube from -1 to 1. Lines stay lines in it, and keep their parameter.
class BoxSpace {
public:
    /// The part of the line `origin + t * step` that lies in the cube.
    struct Span {
        float enter = -std::numeric_limits<float>::infinity();
        float leave = std::numeric_limits<float>::infinity();
    };

    /// Nothing for a box without volume.
    static std::optional<BoxSpace> Of(const Node& node, const Vec3& center, const Vec3& size) {
        glm::mat3 axes(node.WorldMatrix());
        for (int axis = 0; axis < 3; ++axis) axes[axis] *= size[axis] / 2;
        if (std::abs(glm::determinant(axes)) < std::numeric_limits<float>::min()) return std::nullopt;
        const float reach = glm::length(axes[0]) + glm::length(axes[1]) + glm::length(axes[2]);
        return BoxSpace(glm::inverse(axes), node.ToWorld(center), reach);
    }

    /// The centre of the box, and a distance from it that takes in the whole box, in world units.
    const Vec3& Center() const { return _center; }
    float Reach() const { return _reach; }

    Vec3 Point(const Vec3& world) const { return _inverseAxes * (world - _center); }
    Vec3 Direction(const Vec3& world) const { return _inverseAxes * world; }

    static bool Holds(const Vec3& point) {
        return std::abs(point.x) <= 1 && std::abs(point.y) <= 1 && std::abs(point.z) <= 1;
    }

    static std::optional<Span> Cross(const Vec3& origin, const Vec3& step) {
        Span span;
        for (int axis = 0; axis < 3; ++axis) {
            if (step[axis] == 0) {
                if (std::abs(origin[axis]) > 1) return std::nullopt;
                continue;
            }
            const float low = (-1 - origin[axis]) / step[axis];
            const float high = (1 - origin[axis]) / step[axis];
            span.enter = std::max(span.enter, std::min(low, high));
            span.leave = std::min(span.leave, std::max(low, high));
            if (span.enter > span.leave) return std::nullopt;
        }
        return span;
    }

private:
    BoxSpace(const glm::mat3& inverseAxes, const Vec3& center, float reach)
        : _inverseAxes(inverseAxes), _center(center), _reach(reach) {}

    glm::mat3 _inverseAxes;
    Vec3 _center;
    float _reach;
};

}  // namespace tindrel
