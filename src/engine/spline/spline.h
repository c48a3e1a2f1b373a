#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tindrel {

/// A point of a spline, with the control points before and after it as offsets from it.
struct Knot {
    Vec3 position{};
    Vec3 tangentIn{};
    Vec3 tangentOut{};
};

/// Cubic Bezier curves through knots. A place on it is the fraction of its length travelled, clamped to 0..1, so even
/// fractions are evenly spaced however the knots lie.
class Spline {
public:
    Spline() = default;

    /// A closed one has a last curve back to its first knot.
    explicit Spline(std::vector<Knot> knots, bool closed = false);

    const std::vector<Knot>& Knots() const { return _knots; }
    bool Closed() const { return _closed; }
    float Length() const { return _distances.empty() ? 0 : _distances.back(); }

    Vec3 Position(float fraction) const;

    /// The direction of travel, of unit length; zero on a spline that has no length.
    Vec3 Tangent(float fraction) const;

private:
    struct Place;

    Place PlaceAt(float fraction) const;
    Place PlaceInStep(std::size_t step, float within) const;

    std::vector<Knot> _knots;
    std::vector<float> _distances;  ///< From the start, at even steps of the parameter.
    bool _closed = false;
};

/// Splines in the space of a node. It evaluates the first of them, in world space; without one, it is a point.
class SplineContainer final : public Component {
public:
    SplineContainer() = default;
    explicit SplineContainer(Spline spline) { Splines.push_back(std::move(spline)); }

    std::vector<Spline> Splines;

    Vec3 EvaluatePosition(float fraction) const;

    /// Of unit length, or zero.
    Vec3 EvaluateTangent(float fraction) const;

    float CalculateLength() const;
};

}  // namespace tindrel
