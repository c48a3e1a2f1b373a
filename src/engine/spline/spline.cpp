/*
 * Measures Bezier curves into a table of travelled distances, then finds a fraction of the length
 * by searching that table. The constructor fills it with the chords of 64 steps per curve, PlaceAt
 * searches it, and PlaceInStep turns a step into two knots and a parameter. SplineContainer brings
 * the results of its first spline into world space.
 */
#include "engine/spline/spline.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace tindrel {
namespace {

constexpr int STEPS_PER_CURVE = 64;
constexpr float STEP = 1.0f / STEPS_PER_CURVE;

/// How far inside its curve a tangent is taken, since a knot without tangents has no direction of its own.
constexpr float TANGENT_INSET = 1e-4f;

Vec3 UnitOrZero(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec3(0);
}

}  // namespace

// Refers to the knots of the spline that made it, so it must not outlive that spline.
struct Spline::Place {
    const Knot& from;
    const Knot& to;
    float t;

    Vec3 Position() const {
        return Bezier(from.position, from.position + from.tangentOut, to.position + to.tangentIn, to.position, t);
    }

    Vec3 Direction() const {
        const float inside = std::clamp(t, TANGENT_INSET, 1 - TANGENT_INSET);
        const float rest = 1 - inside;
        // The sum below is a third of the cubic's derivative, and the missing factor vanishes when
        // it is brought to unit length. tangentIn is subtracted because it points back from its
        // knot.
        const Vec3 between = to.position + to.tangentIn - from.position - from.tangentOut;
        return UnitOrZero(rest * rest * from.tangentOut + 2 * rest * inside * between - inside * inside * to.tangentIn);
    }
};

Spline::Spline(std::vector<Knot> knots, bool closed) : _knots(std::move(knots)), _closed(closed) {
    if (_knots.size() < 2) return;
    // Three knots make 2 curves and 128 steps when open, 3 curves and 192 steps when closed.
    const std::size_t steps = (_knots.size() - (closed ? 0 : 1)) * STEPS_PER_CURVE;
    _distances.reserve(steps + 1);
    _distances.push_back(0);

    double travelled = 0;
    for (std::size_t step = 0; step < steps; ++step) {
        travelled += glm::distance(PlaceInStep(step, 0).Position(), PlaceInStep(step, 1).Position());
        _distances.push_back(static_cast<float>(travelled));
    }
}

Vec3 Spline::Position(float fraction) const {
    if (Length() > 0) return PlaceAt(fraction).Position();
    return _knots.empty() ? Vec3(0) : _knots.front().position;
}

Vec3 Spline::Tangent(float fraction) const {
    return Length() > 0 ? PlaceAt(fraction).Direction() : Vec3(0);
}

Spline::Place Spline::PlaceAt(float fraction) const {
    const float distance = Clamp01(fraction) * Length();
    // The search leaves out the first and last entries, so there is an entry before end, and
    // fraction 1 falls in the last step. With distances 0, 2, 6 and a distance of 3, end is at 6
    // and the place lies a quarter into step 1.
    const auto end = std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    const float start = *(end - 1);
    // A step of no length would divide by zero, so it yields its beginning.
    return PlaceInStep(end - 1 - _distances.begin(), *end > start ? (distance - start) / (*end - start) : 0);
}

Spline::Place Spline::PlaceInStep(std::size_t step, float within) const {
    const std::size_t curve = step / STEPS_PER_CURVE;
    const float t = (static_cast<float>(step % STEPS_PER_CURVE) + within) * STEP;
    return {_knots[curve], _knots[(curve + 1) % _knots.size()], t};
}

Vec3 SplineContainer::EvaluatePosition(float fraction) const {
    return Self().ToWorld(Splines.empty() ? Vec3(0) : Splines.front().Position(fraction));
}

Vec3 SplineContainer::EvaluateTangent(float fraction) const {
    if (Splines.empty()) return Vec3(0);
    // Only the linear part of the matrix applies to a direction, and its scale changes the length,
    // hence the second normalising.
    return UnitOrZero(glm::mat3(Self().WorldMatrix()) * Splines.front().Tangent(fraction));
}

float SplineContainer::CalculateLength() const {
    if (Splines.empty()) return 0;
    const Spline& spline = Splines.front();
    const Vec3 scale = Self().WorldScale();
    // A uniform scale stretches all chords alike, so the stored length will do; a mirrored one is
    // negative. Otherwise the knots are transformed and measured again, without the translation,
    // which changes no length.
    if (scale == Vec3(scale.x)) return spline.Length() * std::abs(scale.x);

    const glm::mat3 axes(Self().WorldMatrix());
    std::vector<Knot> knots = spline.Knots();
    for (Knot& knot : knots) knot = {axes * knot.position, axes * knot.tangentIn, axes * knot.tangentOut};
    return Spline(std::move(knots), spline.Closed()).Length();
}

}  // namespace tindrel
