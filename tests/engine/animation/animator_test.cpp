/*
 * Checks the animator on a small tree: a root that carries it and a child that its clips move.
 * Tests play, fade or sample a clip, let the fixture's time run and compare the child's pose with
 * one worked out from the keys. The child starts at RIGHT, which is the rest pose that several
 * tests expect to see again.
 */
#include "engine/animation/morph.h"
#include "support/engine_fixture.h"
#include "support/near.h"

namespace tindrel {
namespace {

const Clips CLIPS = ShareClips({
    Clip("Rise").Position("body", {{0, 0}, {1, {0, 4, 0}, Ease::LINEAR}}).Scale("missing", {{0, 2}}),
    Clip("Turn").Looping().Rotation("body", {{0, 0}, {1, {0, 360, 0}, Ease::LINEAR}}),
    Clip("Grow").Looping().Scale("body", {{0, 3}, {1, 3}}),
    Clip("Close").MorphWeight("", {{0, 0}, {1, 100}}).Active("body", {{0, 1}, {0.6f, 0}}),
});

class AnimatorTest : public EngineFixture {
protected:
    // The order of these members matters, as the other two are made from root.
    Node& root = NewNode();
    Node& body = root.AddChild("body").SetLocalPosition(RIGHT);
    Animator& animator = root.Add<Animator>(CLIPS);
};

// A quarter second at double speed is half the clip, hence a height of 2 out of 4. The calls for
// an unknown clip and for one that is not playing must leave the pose alone. A second completion
// would make the text "RiseRise".
TEST_F(AnimatorTest, AClipRunsAtItsSpeedCompletesOnceAndLeavesItsLastPose) {
    std::string completed;
    animator.OnComplete.Subscribe(&root, [&](std::string_view name) { completed += name; });
    animator.SetSpeed("Rise", 2);
    animator.Play("Rise");
    RunFor(0.25);
    animator.Play("Unknown");
    animator.Stop("Turn");
    EXPECT_THAT(body.LocalPosition(), IsNear(0, 2, 0));
    RunFor(0.25);
    EXPECT_FALSE(animator.IsPlaying());
    RunFor(1);
    EXPECT_EQ(completed, "Rise");
    EXPECT_THAT(body.LocalPosition(), IsNear(0, 4, 0));
}

TEST_F(AnimatorTest, ALoopWrapsAndStoppingReturnsToRestAndLetsGo) {
    animator.Play("Turn");
    // After 2.25 turns a quarter turn remains, which brings forward round to the right.
    RunFor(2.25);
    EXPECT_THAT(body.Rotation() * FORWARD, IsNear(RIGHT));
    animator.Stop("Turn");
    EXPECT_THAT(body.Rotation() * FORWARD, IsNear(FORWARD));

    // Grow moves only the scale, so a rotation set by hand must survive it once Turn has stopped.
    body.SetLocalRotation(Euler(0, 180, 0));
    animator.Play("Grow");
    RunFrames();
    EXPECT_THAT(body.Rotation() * FORWARD, IsNear(-FORWARD));
}

TEST_F(AnimatorTest, ACrossFadeBlendsInTheNewClipAndReturnsWhatOnlyTheOldOneMoved) {
    animator.Play("Rise");
    RunFor(0.5);
    animator.CrossFade("Grow", 1);
    // Halfway through the fade, the scale is between 1 and 3. Rise is held where the fade met it,
    // at (0, 2, 0), and mixes with the rest pose (1, 0, 0) to (0.5, 1, 0). Had it run on to 4, the
    // height would be 2.
    RunFor(0.5);
    EXPECT_THAT(body.LocalScale(), IsNear(2, 2, 2));
    EXPECT_THAT(body.LocalPosition(), IsNear(0.5f, 1, 0));
    RunFor(0.6);
    EXPECT_THAT(body.LocalPosition(), IsNear(RIGHT));
}

TEST_F(AnimatorTest, StandsStillWhileDisabledOrPausedUnlessUnscaled) {
    animator.Play("Rise");
    animator.SetEnabled(false);
    RunFor(0.25);
    animator.SetEnabled(true);
    Time::SetScale(0);
    RunFor(0.25);
    animator.Unscaled = true;
    RunFor(0.25);
    // Only the last of the three quarter seconds counts, and a quarter of 4 is 1.
    EXPECT_THAT(body.LocalPosition(), IsNear(UP));
}

TEST_F(AnimatorTest, SamplingDrivesMorphsAndActivity) {
    root.Add<Morph>().Blend(body, {.position = Vec3(3, 0, 0)});
    // At half weight the body is midway between x = 1 and x = 3, and the key at 0.6 that switches
    // it off is still ahead.
    animator.Sample("Close", 0.5f);
    EXPECT_THAT(body.LocalPosition(), IsNear(2, 0, 0));
    EXPECT_TRUE(body.IsActive());
    animator.Sample("Close", animator.Length("Close"));
    EXPECT_FALSE(body.IsActive());
    EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(AnimatorTest, AListenerMayPlayOnAndDestroyOtherAnimators) {
    auto& other = NewNode().Add<Animator>(CLIPS);
    other.OnComplete.Subscribe(&root, [](std::string_view) { ADD_FAILURE(); });
    // Both clips end together, so the other animator is destroyed just when its own completion is
    // due, and its listener must stay silent. Turn then plays on although the body it turns is
    // gone.
    animator.OnComplete.Subscribe(&root, [&](std::string_view) {
        other.Self().DestroyNow();
        body.DestroyNow();
        animator.Play("Turn");
    });
    animator.Play("Rise");
    other.Play("Rise");
    RunFor(2);
    EXPECT_TRUE(animator.IsPlaying("Turn"));
}

}  // namespace
}  // namespace tindrel
