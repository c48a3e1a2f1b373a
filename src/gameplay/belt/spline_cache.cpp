/*
 * Turns a spline into evenly spaced poses and answers later lookups by blending two neighbouring
 * ones.
 */
#include "gameplay/belt/spline_cache.h"

#include "engine/spline/spline.h"

namespace tindrel {
namespace {

constexpr float SHORTEST_TANGENT_SQUARED = 0.001f;

}  // namespace

SplineCache::SplineCache(const SplineContainer& container, int resolution) {
    _samples.reserve(resolution);
    Quat rotation = NO_ROTATION;
    for (int i = 0; i < resolution; ++i) {
        // Dividing by resolution - 1 puts the last sample exactly at t = 1.
        const float t = static_cast<float>(i) / static_cast<float>(resolution - 1);
        const Vec3 tangent = container.EvaluateTangent(t);
        // Where the tangent is too short to give a direction, the rotation of the sample before
        // carries on.
        if (glm::dot(tangent, tangent) > SHORTEST_TANGENT_SQUARED) rotation = LookRotation(tangent);
        _samples.push_back({container.EvaluatePosition(t), rotation});
    }
}

SplineCache::Pose SplineCache::GetCachedTransform(float t) const {
    const std::size_t last = _samples.size() - 1;
    const float exact = Clamp01(t) * static_cast<float>(last);
    const auto lower = static_cast<std::size_t>(exact);
    // With 200 samples, t = 0.5 gives 99.5, halfway between samples 99 and 100. At t = 1, min
    // stops the index at the last.
    return _samples[lower].Toward(_samples[std::min(lower + 1, last)], exact - static_cast<float>(lower));
}

SplineCache::Pose SplineCache::Pose::Toward(const Pose& other, float share) const {
    return {Lerp(position, other.position, share), Slerp(rotation, other.rotation, share)};
}

}  // namespace tindrel
