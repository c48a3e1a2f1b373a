#pragma once

#include <vector>

#include "engine/core/math.h"

namespace tindrel {

class SplineContainer;

/// World poses along a spline, sampled once, as the spline stood then. Each faces the way of travel.
class SplineCache {
public:
    struct Pose {
        /// That share of the way, clamped to 0..1.
        Pose Toward(const Pose& other, float share) const;

        Vec3 position{};
        Quat rotation = NO_ROTATION;
    };

    /// At least two samples.
    SplineCache(const SplineContainer& container, int resolution);

    /// `t` is clamped to 0..1.
    Pose GetCachedTransform(float t) const;

private:
    std::vector<Pose> _samples;
};

}  // namespace tindrel
