/*
 * Checks how CameraController sizes and places a camera on a bare rig, without a level. Resize
 * changes the display facts directly; the fit is then called by hand, while the fixed set-up has
 * to notice a new screen shape by itself as frames run.
 */
#include "engine/render/camera.h"

#include "engine/core/display.h"
#include "gameplay/flow/camera_controller.h"
#include "support/engine_fixture.h"

namespace tindrel {
namespace {

class CameraTest : public EngineFixture {
protected:
    CameraTest() {
        Node& rig = World::Get().SceneRoot().AddChild().SetLocalPosition({0, 5.1f, 9});
        camera = rig.Add<Camera>();
        controller = rig.Add<CameraController>(CameraController::Parts{.listCamera = {camera}});
    }

    static void Resize(int width, int height) { Display::Get().facts.size = {width, height}; }
    float RigZ() const { return camera->Self().Position().z; }

    Ref<Camera> camera;
    Ref<CameraController> controller;
};

TEST_F(CameraTest, TheFitFillsTheWidthAndPlacesTheRigByTheTallestColumn) {
    const Bounds bounds{.size = {6, 0, 1}};
    Resize(500, 1000);
    // Zero shooters expect 9, the z that the constructor gave the rig, so that case runs first,
    // before another count has moved it.
    const std::pair<int, float> places[] = {{0, 9}, {1, 3}, {4, 3.2f}, {6, 3.4f}, {8, 3.4f}};
    for (const auto& [shooters, z] : places) {
        controller->SetSizeCamera(bounds, shooters);
        EXPECT_FLOAT_EQ(RigZ(), z);
        EXPECT_FLOAT_EQ(camera->Size, 6);
    }

    // The width of 6 at an aspect of 0.75 needs a size of 6 / (2 * 0.75) = 4, and the tablet adds
    // 1.
    Resize(750, 1000);
    controller->SetSizeCamera(bounds, 1);
    EXPECT_FLOAT_EQ(camera->Size, 5) << "one more on a tablet";
}

TEST_F(CameraTest, TheFixedSetUpFollowsTheScreensShapeAlsoWhenThatChanges) {
    controller->ResetPosCamera(6);
    EXPECT_FLOAT_EQ(RigZ(), 3.6f);
    const std::pair<int, float> sizes[] = {{2400, 2.8f}, {2340, 2.5f}, {3000, 3.1f}};
    for (const auto& [height, size] : sizes) {
        Resize(1080, height);
        RunFrames(2);
        EXPECT_FLOAT_EQ(camera->Size, size);
    }
}

}  // namespace
}  // namespace tindrel
