#pragma once

/// Space is left-handed, y up, z forward. Angles are degrees; Euler angles apply z, then x, then y.

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tindrel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Goes on past its ends when `t` does, as overshooting easings need.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// The shorter way round; `t` is clamped.
Quat Slerp(const Quat& from, const Quat& to, float t);

/// The point at `t` of the cubic Bezier curve from `from` to `to`.
Vec3 Bezier(const Vec3& from, const Vec3& firstControl, const Vec3& secondControl, const Vec3& to, float t);

float MoveTowards(float from, float to, float maxStep);

Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}

/// Each angle in [0, 360).
Vec3 EulerAngles(const Quat& rotation);

/// Turns +z onto `forward`, keeping +y as near to world up as it can. No rotation for a zero vector.
Quat LookRotation(const Vec3& forward);

struct Ray {
    Vec3 origin{};
    Vec3 direction = FORWARD;  ///< Of unit length.
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center{};
    Vec3 size{};
};

/// An axis-aligned rectangle, y up.
struct Area {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Area&) const = default;
};

}  // namespace tindrel
