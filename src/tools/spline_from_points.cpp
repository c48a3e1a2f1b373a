/*
 * Builds a spline through the positions of a node's children. `BuildSpline` finds the container,
 * has `TakePoints` thin the markers and move them into the container's space, reverses them if the
 * switches say so, and stores what `SplineThrough` makes of them. `SplineOnGround` feeds the same
 * function from flat markers.
 */
#include "tools/spline_from_points.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace tindrel {
namespace {

constexpr std::size_t MIN_POINTS = 2;

}  // namespace

Spline SplineThrough(std::span<const Vec3> points, bool closed, float tangentScale) {
    std::vector<Knot> knots;
    // With no points this wraps round to a huge number, but the loop then never uses it.
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 previous = points[i > 0 ? i - 1 : (closed ? last : 0)];
        const Vec3 next = points[i < last ? i + 1 : (closed ? 0 : last)];
        // On an open line through 0, 1 and 3 with a scale of 1, the middle tangent is (3 - 0) / 2
        // = 1.5 and the first is (1 - 0) / 2 = 0.5.
        const Vec3 tangent = (next - previous) * (tangentScale / 2);
        knots.push_back({points[i], -tangent, tangent});
    }
    return Spline(std::move(knots), closed);
}

Spline SplineOnGround(std::span<const Vec2> markers, bool closed) {
    std::vector<Vec3> points(markers.size());
    std::ranges::transform(markers, points.begin(), OnGround);
    return SplineThrough(points, closed, BeltShape::TANGENT_SCALE);
}

void SplineFromPoints::BuildSpline() {
    if (!splineContainer) splineContainer = Self().Get<SplineContainer>();
    if (!splineContainer) {
        Log::Error("[SplineFromPoints] The spline container is missing. Assign one, or add one to this object.");
        return;
    }
    if (Self().Children().size() < MIN_POINTS) {
        Log::Error("[SplineFromPoints] Need at least 2 points under pointsRoot.");
        return;
    }
    std::vector<Vec3> points = TakePoints();
    // Counted again, as thinning may leave too few: 3 markers with `decimate` at 3 give one point.
    if (points.size() < MIN_POINTS) {
        Log::Error("[SplineFromPoints] Not enough points after decimate.");
        return;
    }

    // Both switches together still reverse the points once.
    const bool autoReverse = autoReverseIfNotClosed && !closed;
    const bool reversed = reversePoints || autoReverse;
    if (reversed) {
        std::ranges::reverse(points);
        Log::Info("[SplineFromPoints] Points reversed (manual={0}, auto={1})", reversePoints, autoReverse);
    }

    std::vector<Spline>& splines = splineContainer->Splines;
    Spline& built = replaceExisting && !splines.empty() ? splines.front() : splines.emplace_back();
    built = SplineThrough(points, closed, tangentScale);
    Log::Info("[SplineFromPoints] Built spline with {0} knots (closed={1}, reversed={2}, decimate={3}).", points.size(),
              closed, reversed, decimate);
}

std::vector<Vec3> SplineFromPoints::TakePoints() const {
    const std::span<Node* const> markers = Self().Children();
    std::vector<Vec3> points;
    // The floor of 1 keeps the loop moving when `decimate` is 0 or less.
    for (std::size_t i = 0; i < markers.size(); i += static_cast<std::size_t>(std::max(decimate, 1))) {
        const Vec3 world = useWorldSpace ? markers[i]->Position() : Self().ToWorld(markers[i]->LocalPosition());
        points.push_back(splineContainer->Self().ToLocal(world));
    }
    return points;
}

}  // namespace tindrel
