/*
 * Builds belts and effects in front of a fixed camera, draws them offscreen and judges the pixels.
 * The fixture sets the display size and the camera, and both tests take their pictures from its
 * one offscreen surface. For belts, points along the splines are projected into a single picture
 * per shape and must have the floor's colour; for effects, whole pictures are compared with one
 * taken before any effect was built.
 */
#include "content/belt/belt_template.h"
#include "content/effects/level_effects.h"
#include "content/palette.h"
#include "data/belt_shape.h"
#include "engine/animation/particle_effect.h"
#include "engine/host/offscreen.h"
#include "engine/render/camera.h"
#include "engine/spline/spline.h"
#include "gameplay/belt/belt_controller.h"
#include "gameplay/belt/spline_controller.h"
#include "gameplay/belt/spline_rounter.h"
#include "support/engine_fixture.h"

namespace tindrel {
namespace {

class BeltLookTest : public EngineFixture {
protected:
    BeltLookTest() {
        Display::Get().facts.size = {1000, 500};
        NewNode().SetLocalPosition({0, 5, 2.2f}).SetLocalRotation(Euler(60, 180, 0)).Add<Camera>().Size = 1.25f;
    }

    // Screen y counts up from the bottom and picture rows count down from the top, so y 0 in a
    // picture 500 high reads row 499. A distance under 0.02 allows about 5 of 255 steps in one
    // channel.
    static bool Shows(const Bitmap& picture, const Vec3& point, Rgba color) {
        const glm::ivec2 at = Camera::Main()->WorldToScreen(point);
        const Vec3 pixel = Vec3(picture.At(at.x, picture.size.y - 1 - at.y)) / 255.0f;
        return glm::distance(pixel, Vec3(color.r, color.g, color.b)) < 0.02f;
    }

    Offscreen screen;
};

TEST_F(BeltLookTest, EveryRouteRunsOnTheFloorAndEveryLaneOpensIntoTheLoop) {
    const Rgba floor = Palette::THEMES.front().conveyor;
    const BeltShapes belts = BeltShapes::Read(Assets::PackagedFolder() / "data/belts.json");
    for (const BeltShape& shape : belts.shapes) {
        Node& level = NewNode();
        const SplineController& routes = *BuildBelt(level, shape, 2).SplineController();
        const Bitmap picture = screen.Capture();

        const SplineContainer& loop = routes.MainRoute()->SplineContainer();
        for (int step = 0; step < 100; ++step) {
            const float along = static_cast<float>(step) / 100;
            const Vec3 across = glm::cross(UP, loop.EvaluateTangent(along));
            for (const float outerBlock : {-0.104f, 0.104f}) {
                ASSERT_TRUE(Shows(picture, loop.EvaluatePosition(along) + across * outerBlock, floor))
                    << shape.name << " at " << along;
            }
        }
        for (const SplineRounter* route : routes.SidesRoute()) {
            const SplineContainer& lane = route->SplineContainer();
            // Steps below 0 lie in front of the lane's start, up to 0.15 of its tangent, where a
            // gap before the loop would show.
            for (int step = -15; step < 10; ++step) {
                const Vec3 point =
                    lane.EvaluatePosition(0) + lane.EvaluateTangent(0) * (static_cast<float>(step) / 100);
                ASSERT_TRUE(Shows(picture, point, floor))
                    << shape.name << " at step " << step << " from a lane's front";
            }
        }
        // Gone at once, or this belt would still stand in the next shape's picture.
        level.DestroyNow();
    }
}

TEST_F(BeltLookTest, EveryEffectShowsAndIsOverBeforeItIsTakenAway) {
    const Bitmap nothing = screen.Capture();
    for (const auto build : {BuildMuzzleFlash, BuildBlockPop, BuildStarBurst, BuildConfettiBurst, BuildLandingDust,
                             BuildTakeOff, BuildReveal, BuildVortex}) {
        build(NewNode()).Play();
        RunFrames(3);
        EXPECT_TRUE(screen.Capture().pixels != nothing.pixels);
        RunFor(1.95);
        EXPECT_TRUE(screen.Capture().pixels == nothing.pixels);
    }
    EXPECT_EQ(Logged("Asset \""), 0);
}

}  // namespace
}  // namespace tindrel
