/*
 * Checks how coroutines run on a component: when they resume, what stops them and when their
 * locals are released. Runner supplies small routines which a test starts with Run, and its tick
 * count tells how often one went on. Run executes a routine up to its first wait at once, and
 * RunFrames or RunFor resumes it from there.
 */
#include "support/engine_fixture.h"

namespace tindrel {
namespace {

struct Runner : Component {
    // Counts before it waits, so ticks is one more than the number of times it was resumed.
    Routine Tick(Wait wait) {
        while (true) {
            ++ticks;
            co_await wait;
        }
    }

    // Waits a frame first, so the action runs after Run has returned and the caller holds its
    // RoutineRef.
    Routine WaitThen(Callback action) {
        co_await NextFrame();
        action();
    }

    // While the action runs, this routine is suspended on the inner one. If the action ends or
    // breaks it, Tick is not reached and ticks stays 0.
    Routine AwaitThenTick(Callback action) {
        co_await WaitThen(action);
        co_await Tick(NextFrame());
    }

    // The guard deletes nothing: its deleter calls onRelease through the runner when the
    // coroutine's locals are destroyed. That needs the runner to be alive still. The wait is far
    // longer than the test, so the release comes from ending the routine and not from finishing
    // it.
    Routine HoldGuard() {
        const auto release = [](Runner* runner) { runner->onRelease(); };
        const std::unique_ptr<Runner, decltype(release)> guard(this);
        co_await Seconds(100);
    }

    int ticks = 0;
    Callback onRelease;
};

class RoutineTest : public EngineFixture {
protected:
    static Runner& NewRunner() { return NewNode().Add<Runner>(); }
};

TEST_F(RoutineTest, RunsAtOnceAndResumesOnTheFirstFrameAtItsTime) {
    Runner& runner = NewRunner();
    // The first tick comes inside Run. At 60 frames a second, five frames fall short of 0.1
    // seconds and the sixth reaches it.
    runner.Run(runner.Tick(Seconds(0.1f)));
    EXPECT_EQ(runner.ticks, 1);
    RunFrames(5);
    EXPECT_EQ(runner.ticks, 1);
    RunFrames(1);
    EXPECT_EQ(runner.ticks, 2);
}

TEST_F(RoutineTest, APauseHoldsOnlyWaitsInGameTime) {
    Time::SetScale(0);
    // Each expected count includes the tick made by Run. In one second game time gives nothing
    // more, half seconds of real time give two more, and the frame waits give one for each of the
    // 60 frames.
    for (const auto& [wait, ticks] :
         {std::pair(Seconds(0.5), 1), {RealSeconds(0.5), 3}, {NextFrame(), 61}, {EndOfFrame(), 61}}) {
        Runner& runner = NewRunner();
        runner.Run(runner.Tick(wait));
        RunFor(1);
        EXPECT_EQ(runner.ticks, ticks);
    }
}

TEST_F(RoutineTest, GoesOnWhileDisabledAndEndsWithDeactivation) {
    Runner& runner = NewRunner();
    runner.Run(runner.Tick(NextFrame()));
    runner.SetEnabled(false);
    RunFrames();
    runner.Self().SetActive(false);
    // A routine can't start on an inactive node: the result is empty and not even the first tick
    // is made. The earlier routine made ticks one and two, and activating the node again doesn't
    // bring it back.
    EXPECT_FALSE(runner.Run(runner.Tick(NextFrame())));
    runner.Self().SetActive(true);
    RunFrames();
    EXPECT_EQ(runner.ticks, 2);
}

TEST_F(RoutineTest, AnAwaitedRoutineHandsBackInTheSameFrame) {
    Runner& runner = NewRunner();
    runner.Run(runner.AwaitThenTick([] {}));
    RunFrames();
    // The inner routine ends and the outer one goes on to Tick within the same frame, without
    // losing one at the handover.
    EXPECT_EQ(runner.ticks, 1);
}

TEST_F(RoutineTest, MayBeEndedFromInsideWhatItAwaits) {
    using End = void (*)(Runner&, const RoutineRef&);
    for (const End end : std::initializer_list<End>{
             [](Runner&, const RoutineRef&routine) { StopRoutine(routine); },
             [](Runner&runner, const RoutineRef&) { runner.StopAllRoutines(); },
             [](Runner&runner, const RoutineRef&) { runner.Self().SetActive(false); },
             [](Runner&runner, const RoutineRef&) { runner.Self().DestroyNow(); },
         }) {
        Runner& runner = NewRunner();
        // Declared before it is assigned, because the action reads it by reference one frame
        // later, when it has its value.
        RoutineRef routine;
        routine = runner.Run(runner.AwaitThenTick([&] { end(runner, routine); }));
        // The first frame ends the routine from inside its own inner call, and the second shows
        // that nothing of it is left to resume.
        RunFrames(2);
        EXPECT_FALSE(routine);
        EXPECT_EQ(Routines::Get().Count(), 0);
    }
}

TEST_F(RoutineTest, OneThatThrewIsNeverResumed) {
    Runner& runner = NewRunner();
    const RoutineRef routine = runner.Run(runner.AwaitThenTick([] { throw std::runtime_error("broken"); }));
    // The exception passes from the inner routine through the waiting outer one and out of the
    // frame.
    EXPECT_THROW(RunFrames(), std::runtime_error);
    EXPECT_FALSE(routine);
    RunFrames();
    EXPECT_EQ(runner.ticks, 0);
}

TEST_F(RoutineTest, ItsLocalsUnwindWhileItsComponentIsStillInMemory) {
    int released = 0;
    const auto hold = [&released]() -> Node& {
        Runner& runner = NewRunner();
        runner.onRelease = [&released] { ++released; };
        runner.Run(runner.HoldGuard());
        return runner.Self();
    };
    hold().Destroy();
    RunFrames();
    EXPECT_EQ(released, 1);
    hold();
    // The engine is dropped inside the test because onRelease writes to the local released, which
    // would be gone by the time the fixture is torn down.
    engine.reset();
    EXPECT_EQ(released, 2);
}

}  // namespace
}  // namespace tindrel
