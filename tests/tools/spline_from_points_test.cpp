/*
 * Builds splines from child marker nodes and checks knot order, positions, tangents and log text.
 * BuildSpline writes into a SplineContainer, either one on the builder's own node or one assigned
 * to it. Expected tangents are 0.175 times the step from previous to next knot, negated for
 * tangentIn.
 */
#include "tools/spline_from_points.h"

#include "support/engine_fixture.h"
#include "support/near.h"

namespace tindrel {
namespace {

class SplineFromPointsTest : public EngineFixture {
protected:
    void AddMarkers(std::initializer_list<Vec3> points) {
        for (const Vec3& point : points) markers.AddChild().SetLocalPosition(point);
    }

    Node& markers = NewNode();
    SplineFromPoints& builder = markers.Add<SplineFromPoints>();
};

TEST_F(SplineFromPointsTest, AnOpenSplineIsReversedAndItsEndsLookAtTheirOnlyNeighbour) {
    const auto& container = markers.Add<SplineContainer>();
    AddMarkers({{0, 0, 0}, {2, 0, 0}, {2, 0, 4}});
    builder.BuildSpline();

    const std::vector<Knot>& knots = container.Splines.at(0).Knots();
    ASSERT_EQ(knots.size(), 3);
    EXPECT_EQ(knots[0].position, Vec3(2, 0, 4));
    // An end knot stands in for its missing neighbour: (2, 0, 0) - (2, 0, 4) = (0, 0, -4), and -4
    // * 0.175 = -0.7.
    EXPECT_THAT(knots[0].tangentOut, IsNear(Vec3(0, 0, -0.7f)));
    EXPECT_THAT(knots[1].tangentIn, IsNear(Vec3(0.35f, 0, 0.7f)));
    EXPECT_THAT(knots[2].tangentOut, IsNear(Vec3(-0.35f, 0, 0)));
    EXPECT_EQ(Logged("Points reversed (manual=false, auto=true)"), 1);
    EXPECT_EQ(Logged("Built spline with 3 knots (closed=false, reversed=true, decimate=1)."), 1);
}

TEST_F(SplineFromPointsTest, AClosedSplineTakesEverySecondMarkerIntoTheContainersSpaceAndWraps) {
    auto& container = NewNode().SetLocalPosition({0, 1, 0}).Add<SplineContainer>();
    markers.SetLocalPosition({10, 0, 0});
    // With decimate at 2, markers 0, 2 and 4 survive and both (9, 9, 9) decoys drop out.
    AddMarkers({{0, 0, 0}, {9, 9, 9}, {2, 0, 0}, {9, 9, 9}, {2, 0, 4}});
    builder.splineContainer = container;
    builder.closed = true;
    builder.decimate = 2;
    builder.BuildSpline();
    // The repeat build must replace the first spline, not append a second.
    builder.BuildSpline();
    EXPECT_EQ(container.Splines.size(), 1);

    builder.replaceExisting = builder.useWorldSpace = false;
    builder.BuildSpline();
    ASSERT_EQ(container.Splines.size(), 2);
    for (const Spline& spline : container.Splines) {
        EXPECT_TRUE(spline.Closed());
        ASSERT_EQ(spline.Knots().size(), 3);
        // The first marker's world position (10, 0, 0) less the container's (0, 1, 0).
        EXPECT_THAT(spline.Knots()[0].position, IsNear(Vec3(10, -1, 0)));
        // Closing makes the last knot the previous one of knot 0, so the step is again (0, 0, -4).
        EXPECT_THAT(spline.Knots()[0].tangentOut, IsNear(Vec3(0, 0, -0.7f)));
    }
}

TEST_F(SplineFromPointsTest, EachFailureIsLoggedAndBuildsNothing) {
    AddMarkers({{0, 0, 0}});
    builder.BuildSpline();
    EXPECT_EQ(Logged("container is missing"), 1);

    const auto& container = markers.Add<SplineContainer>();
    builder.BuildSpline();
    EXPECT_EQ(Logged("Need at least 2 points under pointsRoot."), 1);

    AddMarkers({{1, 0, 0}});
    // Two markers pass the earlier count check, but decimation leaves one.
    builder.decimate = 2;
    builder.BuildSpline();
    EXPECT_EQ(Logged("Not enough points after decimate."), 1);
    EXPECT_TRUE(container.Splines.empty());
}

}  // namespace
}  // namespace tindrel
