#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/core/math.h"

namespace glm {

inline void PrintTo(const vec3& vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

}  // namespace glm

namespace tindrel {

MATCHER_P2(IsWithinOf, distance, point, "") {
    return glm::distance(arg, point) <= distance;
}

/// Matches a point or vector that is as good as this one.
inline auto IsNear(const Vec3& point) {
    return IsWithinOf(1e-3f, point);
}
inline auto IsNear(float x, float y, float z) {
    return IsNear({x, y, z});
}

}  // namespace tindrel
