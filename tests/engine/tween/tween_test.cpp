/*
 * Checks tweens and sequences by running time forward and reading the node's pose and the letters
 * that callbacks have added to calls. Their order in that string is the order in which the
 * callbacks came. Several tests end, complete or start tweens from inside a callback, while the
 * tweens are being stepped.
 */
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"
#include "support/near.h"

namespace tindrel {
namespace {

class TweenTest : public EngineFixture {
protected:
    Callback Note(char letter) {
        return [this, letter] { calls += letter; };
    }
    ValueTween<float>& SlideTo(float x, float duration) { return Tweens::MoveLocal(node, Axis::X, x, duration); }
    float X() const { return node.LocalPosition().x; }

    // The base class is built before this member, so the engine is there to make the node.
    Node& node = NewNode();
    std::string calls;
};

TEST_F(TweenTest, TakesItsStartWhenTheDelayEndsAndEasesOut) {
    const Ref<Tween> tween = SlideTo(10, 1).SetDelay(0.5f).OnStart(&node, Note('s')).OnComplete(&node, Note('c'));
    RunFor(0.25);
    // Moved while the delay still runs, so the tween has to start from 2 and not from 0. Half a
    // second into its one second the default ease has covered 0.75 of the way: 2 + 8 * 0.75 = 8.
    node.SetLocalPosition({2, 0, 0});
    RunFor(0.75);
    EXPECT_NEAR(X(), 8, 1e-4);
    EXPECT_EQ(calls, "s");
    RunFor(0.5);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(calls, "sc");
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, AnExplicitStartShowsAtOnceAndASpeedSetsTheDuration) {
    // With SpeedBased the 4 is units per second. From 2 to 10 takes two seconds, so after one
    // second x is 6.
    SlideTo(10, 4).From(2).SpeedBased().SetEase(Ease::LINEAR);
    EXPECT_EQ(X(), 2);
    RunFor(1);
    EXPECT_NEAR(X(), 6, 1e-4);
}

TEST_F(TweenTest, LoopsGoBackAndForthAndCompletingAlwaysReturns) {
    // After 1.25 seconds the second loop is a quarter of its way back, at 0.75. Completing goes to
    // the end of that last loop, which is 0 and not the target 1.
    SlideTo(1, 1).SetEase(Ease::LINEAR).SetLoops(2, Tween::Loop::BACK_AND_FORTH);
    RunFor(1.25);
    EXPECT_NEAR(X(), 0.75, 1e-4);
    Tweens::Complete(&node);
    EXPECT_EQ(X(), 0);

    // Complete must come to an end even with no loops or endless ones.
    for (const int loops : {0, Tween::FOREVER}) SlideTo(1, 1).SetLoops(loops).Complete();
    EXPECT_EQ(Tweener::Get().Count(), 0);
    // An endless child would leave a sequence without an end, so it is refused.
    EXPECT_THROW(Tweens::NewSequence(node).Append(SlideTo(1, 1).SetLoops(Tween::FOREVER)), std::logic_error);
}

TEST_F(TweenTest, ACallbackMayKillCompleteDestroyAndStart) {
    Node& id = NewNode();
    Node& doomed = NewNode();
    Node& hurried = NewNode();
    // With no duration it completes in the first step, ahead of the tweens below, and acts on all
    // of them from its callback. The hundred starts add tweens in the middle of that step; they
    // come after Kill(&node), so they survive and bring x to 5.
    SlideTo(1, 0).OnComplete(&node, [&] {
        Tweens::Kill(&node);
        Tweens::Kill(&id);
        Tweens::Complete(&hurried);
        doomed.DestroyNow();
        for (int i = 0; i < 100; ++i) SlideTo(5, 0.1f);
    });
    // Of these four just the last may report. The first is killed by its id, the second loses its
    // target and the third loses the owner of its callback. The last is completed long before its
    // delay ends. Its callback belongs to node, but its target is hurried, so Kill(&node) leaves
    // it alone.
    Tweens::Scale(NewNode(), 2, 0).SetId(&id).OnComplete(&node, Note('k'));
    Tweens::Scale(doomed, 2, 0).OnComplete(&node, Note('d'));
    Tweens::Scale(NewNode(), 2, 0).OnComplete(&doomed, Note('o'));
    Tweens::Scale(hurried, 2, 9).SetDelay(9).OnComplete(&node, Note('h'));

    RunFor(0.2);
    EXPECT_EQ(calls, "h");
    EXPECT_EQ(hurried.LocalScale().x, 2);
    EXPECT_EQ(X(), 5);
}

TEST_F(TweenTest, ASequenceRulesItsChildrenAndKeepsTheirOrderInOneLongStep) {
    Time::SetScale(0);
    // All of it fits into one frame of 0.1 seconds. The callback must still read x as 1, so each
    // child has to reach its end before the next entry runs, and j comes before e.
    Tweens::NewSequence(node)
        .Append(SlideTo(1, 0.01f))
        .AppendCallback([this] { calls += std::to_string(static_cast<int>(X())); })
        .Append(SlideTo(3, 0.01f))
        .Join(Tweens::Scale(node, 2, 0.02f).OnComplete(&node, Note('j')))
        .AppendInterval(0.01f)
        .Unscaled()
        .OnComplete(&node, Note('e'));
    // The child's own Unscaled doesn't count inside a sequence. This sequence runs in game time,
    // which stands still, so x stays at 3 and doesn't become 9.
    Tweens::NewSequence(node).Append(SlideTo(9, 0.01f).Unscaled());
    engine->RunFrame(0.1);
    EXPECT_EQ(calls, "1je");
    EXPECT_EQ(X(), 3);
}

TEST_F(TweenTest, ASequenceMayEndItselfFromItsOwnCallback) {
    // The given callback comes at time 0, so b and e are still ahead when it ends the sequence.
    // Completing makes both calls in order, while killing or destroying makes neither.
    const auto play = [this](Callback end) {
        calls.clear();
        Tweens::NewSequence(node)
            .AppendCallback(std::move(end))
            .InsertCallback(0.1f, Note('b'))
            .OnComplete(&node, Note('e'));
        RunFor(0.2);
        return calls;
    };
    EXPECT_EQ(play([this] { Tweens::Kill(&node); }), "");
    EXPECT_EQ(play([this] { Tweens::Complete(&node); }), "be");
    // Has to be the last play, as the node is gone afterwards.
    EXPECT_EQ(play([this] { node.DestroyNow(); }), "");
}

TEST_F(TweenTest, ALoopingSequenceMakesEachCallOncePerLoopAndInOrder) {
    Sequence& inner = Tweens::NewSequence(node).AppendCallback(Note('b')).AppendInterval(0.1f);
    // One loop is 0.2 seconds: a at its start and the inner sequence with b at 0.1. Three loops
    // end well within the second that is run, and the inner callback has to fire anew in each.
    Tweens::NewSequence(node).AppendCallback(Note('a')).AppendInterval(0.1f).Append(inner).SetLoops(3);
    RunFor(1);
    EXPECT_EQ(calls, "ababab");
}

TEST_F(TweenTest, ShapedMovesLeaveTheStraightLineAndEndWhereTheyShould) {
    // Halfway along, x is half of 2 and the jump is at its full height of 3.
    Tweens::Jump(node, {2, 0, 0}, 3, 1).SetEase(Ease::LINEAR);
    RunFor(0.5);
    EXPECT_THAT(node.Position(), IsNear(1, 3, 0));
    RunFor(0.5);

    // The shake moves the position and the punch the scale, so both can run together. After 0.1
    // seconds the punch is at its full 0.5; after 0.5 seconds both must have returned to where
    // they began.
    Tweens::Shake(node, Vec3(1), 0.5f, 10, 90);
    Tweens::PunchScale(node, Vec3(0.5f), 0.5f, 10, 1);
    RunFor(0.1);
    EXPECT_THAT(node.Position(), testing::Not(IsNear(2, 0, 0)));
    EXPECT_THAT(node.LocalScale(), IsNear(Vec3(1.5f)));
    RunFor(0.4);
    EXPECT_THAT(node.Position(), IsNear(2, 0, 0));
    EXPECT_THAT(node.LocalScale(), IsNear(Vec3(1)));
}

}  // namespace
}  // namespace tindrel
