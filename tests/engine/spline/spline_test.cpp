/*
 * Checks that a spline is walked by distance and not by knot, and that its container maps
 * positions, tangents and length into world space. The shapes are a straight line, a near circle
 * and splines without length, for which the right answers are known.
 */
#include "engine/spline/spline.h"

#include "support/engine_fixture.h"
#include "support/near.h"

namespace tindrel {
namespace {

using SplineTest = EngineFixture;

TEST_F(SplineTest, EvenFractionsAreEvenlySpacedOverUnevenKnots) {
    // The segments are 1, 0 and 9 long. Half the way must still be x = 5, and the doubled knot
    // must not upset the tangent.
    const Spline line(
        {{.position = {0, 0, 0}}, {.position = {1, 0, 0}}, {.position = {1, 0, 0}}, {.position = {10, 0, 0}}});
    // Runs from -0.05 to 1.05, so both ends are also tried from outside, where the fraction is
    // clamped.
    for (int i = -1; i <= 21; ++i) {
        const float fraction = static_cast<float>(i) / 20;
        EXPECT_THAT(line.Position(fraction), IsWithinOf(0.005f, RIGHT * (10 * Clamp01(fraction))));
        EXPECT_THAT(line.Tangent(fraction), IsNear(RIGHT)) << fraction;
    }
}

TEST_F(SplineTest, AClosedCircleIsEvaluatedInWorldSpace) {
    constexpr float HANDLE = 0.5523f;
    std::vector<Knot> knots;
    for (const Vec3& point : {RIGHT, FORWARD, -RIGHT, -FORWARD}) {
        // At right angles to the point within the XZ plane; for RIGHT it gives FORWARD, which is
        // the next knot. With handles of this length each quarter comes very close to an arc of
        // radius 1.
        const Vec3 along = Vec3(-point.z, 0, point.x) * HANDLE;
        knots.push_back({point, -along, along});
    }
    Node& node = NewNode().SetLocalPosition({0, 5, 0}).SetLocalRotation(Euler(0, 90, 0)).SetLocalScale(2);
    const auto& circle = node.Add<SplineContainer>(Spline(knots, true));

    // Radius 1 at scale 2 gives 4 PI. A quarter round is FORWARD locally, which the node scales,
    // turns to RIGHT and lifts to (2, 5, 0).
    EXPECT_NEAR(circle.CalculateLength(), 4 * PI, 0.005);
    EXPECT_THAT(circle.EvaluatePosition(0.25f), IsNear(2, 5, 0));
    EXPECT_THAT(circle.EvaluateTangent(0.25f), IsNear(FORWARD));
    EXPECT_THAT(circle.EvaluatePosition(1), IsNear(circle.EvaluatePosition(0)));

    // An uneven scale makes an ellipse with half axes 2 and 1, so the length can't be the local
    // one times a single factor.
    node.SetLocalScale({2, 1, 1});
    EXPECT_NEAR(circle.CalculateLength(), 9.688, 0.005);
}

TEST_F(SplineTest, OneWithoutLengthIsAPoint) {
    const Knot knot{.position = UP};
    for (const Spline& spline : {Spline({knot}), Spline({knot, knot}, true)}) {
        EXPECT_THAT(spline.Position(0.5f), IsNear(UP));
        // There is no direction to normalize, so the tangent is zero and not NaN.
        EXPECT_EQ(spline.Tangent(0.5f), Vec3(0));
    }
    EXPECT_EQ(NewNode().Add<SplineContainer>().CalculateLength(), 0);
}

}  // namespace
}  // namespace tindrel
