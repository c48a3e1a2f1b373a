/*
 * Feeds the meter frames of known length and checks the label, which must follow real time
 * whatever the game's time scale.
 */
#include "tools/fps_mono.h"

#include "engine/ui/label.h"
#include "support/engine_fixture.h"

namespace tindrel {
namespace {

using FpsMonoTest = EngineFixture;

TEST_F(FpsMonoTest, CountsTheFramesThatFitInASecondOfRealTime) {
    auto& label = NewNode().Add<Label>("", TextStyle{});
    const auto& meter = label.Self().Add<FpsMono>(FpsMono::Parts{.txtFps = label});
    RunFrames(59);
    EXPECT_EQ(label.Text(), "");
    RunFrames();
    EXPECT_EQ(label.Text(), "FPS: 60");

    framesPerSecond = 30;
    RunFrames(30);
    EXPECT_FLOAT_EQ(meter.GetFps(1).maxTime, 1.0f / 30);
    // This is the mean of 30 frames at 1/60 and 30 at 1/30 second: 1.5 seconds over 60 frames.
    EXPECT_NEAR(meter.GetFps(2).averageTime, 1.0f / 40, 1e-6f);
    RunFrames(30);
    EXPECT_EQ(label.Text(), "FPS: 30");

    Time::SetScale(0);
    RunFrames(60);
    EXPECT_EQ(label.Text(), "FPS: 30") << "the frames are real while the game's time stands still";

    Time::SetScale(1);
    framesPerSecond = 240;
    RunFrames(240 * 2);
    EXPECT_EQ(label.Text(), "FPS: 240");
    framesPerSecond = 50;
    // 60 frames at 50 a second last 1.2 seconds, enough to push the faster ones out.
    RunFrames(60);
    EXPECT_EQ(label.Text(), "FPS: 50");
}

}  // namespace
}  // namespace tindrel
