#pragma once

#include <span>

#include "data/belt_shape.h"
#include "engine/spline/spline.h"

namespace tindrel {

/// A smooth curve with a knot on each point, whose tangent is `tangentScale` * (next - previous) / 2. At an end of an
/// open curve the point itself stands in for the neighbour it lacks.
Spline SplineThrough(std::span<const Vec3> points, bool closed, float tangentScale);

/// The same through the markers of a belt.
Spline SplineOnGround(std::span<const Vec2> markers, bool closed);

/// Makes a spline of its node's children, which are the markers, in their order. An author sets the fields.
class SplineFromPoints final : public Component {
public:
    bool useWorldSpace = true;
    Ref<SplineContainer> splineContainer;  ///< By default the one on this node.
    int decimate = 1;                      ///< Takes every so-manyth marker, from the first.
    float tangentScale = BeltShape::TANGENT_SCALE;
    bool closed = false;
    bool reversePoints = false;
    bool autoReverseIfNotClosed = true;
    bool replaceExisting = true;  ///< The container's first spline; otherwise one is added.

    /// What an authoring tool calls `BuildSpline` in its menus.
    static constexpr const char* BUILD_COMMAND = "Build Spline From Points";

    /// Without a container or two points it logs an error and builds nothing.
    void BuildSpline();

private:
    /// In the container's space.
    std::vector<Vec3> TakePoints() const;
};

}  // namespace tindrel
