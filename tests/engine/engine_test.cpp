/*
 * Runs whole frames of the engine and checks what shows only when its parts work together: the
 * order of steps within a frame, the clocks, the state a new run begins with, saving, asset
 * reading and pointer input. RunFrames and RunFrame drive the fixture's engine, and Restart begins
 * a new run, for instance after the asset folders have changed.
 */
#include "engine/core/temporary_folder.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

namespace tindrel {
namespace {

using testing::ElementsAre;
using EngineTest = EngineFixture;

struct Reporter : Component, PerFrame {
    explicit Reporter(std::vector<std::string>& list) : steps(list) {}

    void OnStart() override { steps.emplace_back("start"); }
    void OnUpdate() override { steps.emplace_back("update"); }
    void OnDestroy() override { steps.emplace_back("destroy"); }

    std::vector<std::string>& steps;
};

TEST_F(EngineTest, AFrameTakesItsStepsInOrder) {
    std::vector<std::string> steps;
    const auto note = [&steps](const char* step) { return [&steps, step](auto&&...) { steps.emplace_back(step); }; };
    Node& node = NewNode();
    auto& reporter = node.Add<Reporter>(steps);
    // Destruction asked for here waits for the end of the frame, so the node still goes through
    // every step and "destroy" comes last. The callbacks below are registered in an order unlike
    // the expected one, so the result must come from the frame, not from the order of
    // registration.
    node.Destroy();
    reporter.After(EndOfFrame(), note("end of frame"));
    auto& animator = node.Add<Animator>(ShareClips({Clip("Blink")}));
    animator.OnComplete.Subscribe(&node, note("clip"));
    animator.Play("Blink");
    Tweens::Progress(node, 1, note("tween"));
    reporter.After(NextFrame(), note("routine"));
    node.Add<TriggerVolume>();
    node.Add<TriggerSensor>().OnTriggerEnter.Subscribe(&node, note("trigger"));

    RunFrames();
    EXPECT_THAT(steps,
                ElementsAre("start", "trigger", "update", "routine", "tween", "clip", "end of frame", "destroy"));
}

TEST_F(EngineTest, AStallCountsInFullOnlyInRealTime) {
    Time::SetScale(2);
    // Of these 5 seconds only 0.1 reaches unscaled time. The scale of 2 turns that into 0.2 for
    // Now, while Real takes all 5.
    engine->RunFrame(5);
    EXPECT_DOUBLE_EQ(Time::Now(), 0.2);
    EXPECT_DOUBLE_EQ(Time::Unscaled(), 0.1);
    EXPECT_DOUBLE_EQ(Time::Real(), 5);
}

TEST_F(EngineTest, ARunLeavesNothingForTheNext) {
    // Being static, the counter outlives the engine, so the second play gets the same number as
    // the first only if the value belongs to the run.
    static const PerRun<int> COUNTER;
    const auto play = [this] {
        Node& node = NewNode();
        World::Get().KeepAcrossScenes(node);
        node.Add<BoxCollider>().After(Seconds(9), [] {});
        Tweens::Scale(node, 2, 9);
        RunFrames(3);
        Time::SetScale(0);
        return std::tuple(++*COUNTER, Random::Value(), Time::Now(), World::Get().NodeCount(), BoxCollider::All().size(),
                          Routines::Get().Count(), Tweener::Get().Count());
    };
    const auto first = play();
    Restart();
    EXPECT_EQ(play(), first);
}

TEST_F(EngineTest, AFrameThatAnExceptionCutsShortIsNotSaved) {
    engine.reset();
    const TemporaryFolder folder;
    const auto play = [&] {
        // Declared before the engine, the store is destroyed after it when the exception unwinds.
        // The frame saves 300, and the 0 set afterwards must be lost although both destructors
        // run.
        Store saved(folder.Path() / "player.db");
        Engine doomed({.wallClock = clock, .store = saved});
        saved.SetInt("Coin", 300);
        doomed.RunFrame(0);
        saved.SetInt("Coin", 0);
        throw std::runtime_error("before the goods");
    };
    EXPECT_THROW(play(), std::runtime_error);
    EXPECT_EQ(Store(folder.Path() / "player.db").GetInt("Coin"), 300);
}

TEST_F(EngineTest, AssetNamesCannotLeadOutOfThePackage) {
    const TemporaryFolder folder;
    folder.Write("secret.txt", "secret");
    folder.Write("package/data/a.txt", "a");
    assetFolders = {folder.Path() / "package"};
    Restart();

    EXPECT_EQ(Assets::Read("data/a.txt"), "a");
    // The fourth name is 12 characters long, with a null after "data/a.txt": cut at the null, it
    // would name a file that exists. The last one names a folder.
    for (const std::string& name :
         {std::string("../secret.txt"), std::string("data/../../secret.txt"), (folder.Path() / "secret.txt").string(),
          std::string("data/a.txt\0x", 12), std::string("data")}) {
        log.clear();
        EXPECT_FALSE(Assets::Read(name)) << name;
        EXPECT_EQ(Logged(name), 1);
    }
}

TEST_F(EngineTest, AnAssetOfTheLargestSizeIsReadAndOneByteMoreIsRefused) {
    const TemporaryFolder folder;
    folder.Write("at.txt", std::string(Assets::MAX_BYTES, 'a'));
    folder.Write("over.txt", std::string(Assets::MAX_BYTES + 1, 'a'));
    EXPECT_EQ(ReadAssetFile(folder.Path() / "at.txt").content, std::string(Assets::MAX_BYTES, 'a'));
    const AssetFile over = ReadAssetFile(folder.Path() / "over.txt");
    EXPECT_FALSE(over.content);
    EXPECT_THAT(over.fault, testing::StartsWith("is too large"));
}

TEST_F(EngineTest, TheFirstFingerIsThePrimaryPointer) {
    using enum PointerEvent::Kind;
    Display::Get().wishes.multiTouch = true;
    Input::Get().Post({DOWN, {1, 1}, 0});
    Input::Get().Post({DOWN, {2, 2}, 1});
    RunFrames();
    EXPECT_EQ(Input::PrimaryDown(), Vec2(1, 1));

    // Neither finger has been lifted, so a further press does not become the primary one.
    Input::Get().Post({DOWN, {3, 3}});
    RunFrames();
    EXPECT_FALSE(Input::PrimaryDown());
}

}  // namespace
}  // namespace tindrel
