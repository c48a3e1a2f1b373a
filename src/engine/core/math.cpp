/*
 * Interpolates positions and rotations, and converts rotations to and from Euler angles and a
 * forward direction.
 */
#include "engine/core/math.h"

#include <cmath>

namespace tindrel {
namespace {

// For squared lengths: a vector shorter than about 1e-6 counts as zero.
constexpr float NEGLIGIBLE_SQUARED = 1e-12f;

/// Above this cosine the arc between two rotations is as good as straight.
constexpr float NEARLY_PARALLEL = 0.995f;

float PositiveDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // -90 becomes 270. The fmod is for tiny negatives, where adding 360 rounds to 360 itself,
    // which has to become 0.
    return degrees < 0 ? std::fmod(degrees + 360, 360.0f) : degrees;
}

}  // namespace

Quat Slerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    if (glm::dot(from, to) > NEARLY_PARALLEL) return glm::normalize(LerpUnclamped(from, to, t));
    return glm::slerp(from, to, t);
}

Vec3 Bezier(const Vec3& from, const Vec3& firstControl, const Vec3& secondControl, const Vec3& to, float t) {
    const float rest = 1 - t;
    // At t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8.
    return rest * rest * (rest * from + 3 * t * firstControl) + t * t * (3 * rest * secondControl + t * to);
}

float MoveTowards(float from, float to, float maxStep) {
    // With a step of 3 towards 10, 2 becomes 5 and 9 becomes 10, never passing it.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Quat Euler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // Positive pitch looks down; 30 degrees up comes out as 330.
    const float pitch = PositiveDegrees(std::atan2(-forward.y, level));

    // Looking straight up or down, yaw and roll are the same turn.
    if (level < 1e-4f) return {pitch, PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)),
            PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(const Vec3& forward) {
    if (glm::dot(forward, forward) < NEGLIGIBLE_SQUARED) return NO_ROTATION;
    const Vec3 z = glm::normalize(forward);
    const Vec3 side = glm::cross(UP, z);
    // Straight up or down, the cross product with UP vanishes and gives no side, so RIGHT stands
    // in.
    const Vec3 x = glm::dot(side, side) < NEGLIGIBLE_SQUARED ? RIGHT : glm::normalize(side);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace tindrel
