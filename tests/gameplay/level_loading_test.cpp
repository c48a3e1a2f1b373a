/*
 * Tests which file a level number leads to, what happens when files or remote records are broken,
 * and that loading and unloading leave nothing behind. Remote values and assets are set before
 * Play or Enter launches the game, and the outcome is read from the level's name, the saved
 * progress and the logged events. Later loads in the same test go through LoadLevel in the running
 * game, which is how overtaken, abandoned and repeated loads come about.
 */
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "foundation/event_manager.h"
#include "foundation/user_data.h"
#include "gameplay/flow/asset_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/level_fixture.h"
#include "screens/framework/ui_manager.h"
#include "services/statistics/level_statistics.h"

namespace tindrel {
namespace {

using testing::IsEmpty;

class LevelLoadingTest : public LevelFixture {
protected:
    // Writes the asset directly, past the check in Write, so that the game meets a file it cannot
    // parse.
    void Break(const std::string& address) { assets.Write("levels/" + address + ".json", "{"); }

    static std::size_t LevelsInScene() { return World::Get().SceneRoot().GetAllInChildren<LevelController>().size(); }
};

TEST_F(LevelLoadingTest, TheAddressIsAGroupsElseAFallbacksElseATestsElseThePlainOne) {
    // Levels 650 and 86 decide between the sources. Level 650 is in "on" and "later", and "on"
    // wins by the order of this list, although the remote array names "later" first. "OFF" does
    // not match "off", so level 7 stays plain.
    assets.Write("data/level_groups.json", R"({"groups": [{"suffix": "off", "levels": [650, 7]},
        {"suffix": "on", "levels": [650, 86]}, {"suffix": "later", "levels": [650]}]})");
    Remote("level_group_data", R"({"SuffixArray": ["later", "on", "OFF"]})");
    Remote("level_fallback_config", R"({"Level": [8, 9, 650], "Suffix": "_easy", "LoseThreshold": 2})");
    Remote("level_testing_config", R"({"RangeStartID": 9, "RangeEndID": 11, "Suffix": "B"})");
    Play({.board = {"Re"}});

    struct Case {
        int level;
        int lastStarted;
        int starts;
        const char* address;
    };
    // A fallback needs the level to be the one last started, with more starts than the threshold
    // of 2: level 8 is plain at 2 and easy at 3. Level 650 plays the file of level 85, and 651
    // that of 86, yet without the suffix, since groups go by the number before it is mapped. Level
    // 9 shows a fallback winning over a test, and level 11 that the range includes its end.
    const Case cases[] = {
        {7, 7, 9, "Level07"},      {650, 650, 9, "Level85_on"}, {651, 0, 0, "Level86"}, {8, 8, 2, "Level08"},
        {8, 8, 3, "Level08_easy"}, {8, 7, 9, "Level08"},        {9, 9, 2, "Level09B"},  {9, 9, 3, "Level09_easy"},
        {11, 0, 0, "Level11B"},    {12, 0, 0, "Level12"},
    };
    for (const Case& test : cases) {
        LevelStatistics::SetLevel(test.lastStarted);
        LevelStatistics::SetPlayIndex(test.starts);
        EXPECT_EQ(Controller().GetLevelPath(test.level), test.address);
    }
}

TEST_F(LevelLoadingTest, BadRemoteRecordsAndBadDataAssetsLeaveThePlainLevelPlayable) {
    assets.Write("data/level_groups.json", R"({"groups": [{"suffix": 3}]})");
    assets.Write("data/boosters.json", R"({"boosters": []})");
    Remote("level_fallback_config", R"({"Level": "all", "Suffix": "_a", "LoseThreshold": -1})");
    Remote("level_testing_config", "{");
    Play({.board = {"Re", "Gr"}});

    EXPECT_EQ(Level().Self().Name, "Level50");
    // One message for each broken asset, naming the place of the error.
    EXPECT_EQ(Logged("Asset \"data/level_groups.json\" groups[0].suffix"), 1);
    EXPECT_EQ(Logged("Asset \"data/boosters.json\" boosters"), 1);
    Controller().SetCurrentBooster(BOOSTER_STATE::MOVE_SHOOTER);
    // Green stands behind red, so it can leave only with the booster, which works despite the
    // empty booster list.
    EXPECT_TRUE(Tap(1, 0));
}

TEST_F(LevelLoadingTest, AMissingVariantFallsBackToThePlainLevel) {
    // No file is written for the "_gone" variant, so the first address fails to load.
    Remote("level_testing_config", R"({"Level": [50], "Suffix": "_gone"})");
    Play({.board = {"Re"}});
    EXPECT_EQ(Level().Self().Name, "Level50");
    // Falling back to the plain file is not a skipped level, so the progress stays where it was.
    EXPECT_EQ(UserData::UnlockedLevel(), LEVEL);
    EXPECT_FALSE(Game().Shows("Level50"));
    for (const char* event : {"start_level_50", "gd_start_level_50", "level_start"})
        EXPECT_EQ(Events(event).size(), 1u);
    EXPECT_THAT(Events("replay_level_50"), IsEmpty());
}

TEST_F(LevelLoadingTest, ADeveloperSeesTheAddress) {
    options.dev = true;
    Remote("level_testing_config", R"({"Level": [50], "Suffix": "_b"})");
    // The variant exists here, next to the plain Level50 that Play writes.
    Write({.board = {"Gr"}}, "Level50_b");
    Play({.board = {"Re"}});
    EXPECT_TRUE(Game().Shows("Level50_b"));
}

TEST_F(LevelLoadingTest, TwoBrokenLevelsAreSkipped) {
    Break("Level50");
    Break("Level51");
    Write({.board = {"Re"}}, "Level52");
    // Play would write a good Level50 over the broken one, so the test enters without it.
    Enter();
    LevelPlay::UntilPlaying(Game());
    EXPECT_EQ(Level().Self().Name, "Level52");
    EXPECT_EQ(UserData::UnlockedLevel(), LEVEL + 2);
    for (const int skipped : {LEVEL, LEVEL + 1}) {
        // A skipped level must leave no trace of having been played, or its first real start would
        // later count as a replay.
        EXPECT_FALSE(UserData::CheckUniqueKey(fmt::format("level_played_{}", skipped)));
        for (const char* event : {"start_level_{}", "gd_start_level_{}", "replay_level_{}"})
            EXPECT_THAT(Events(fmt::format(fmt::runtime(event), skipped)), IsEmpty());
    }
    EXPECT_EQ(Events("start_level_52").size(), 1u);
    EXPECT_EQ(Events("level_start").size(), 1u);
}

TEST_F(LevelLoadingTest, ThreeBrokenLevelsPutTheProgressBackAndLeadHome) {
    Play({.board = {"Re"}});
    for (const char* address : {"Level50", "Level51", "Level52"}) Break(address);
    // The game is already running, so Enter only reloads the level here, this time from behind the
    // splash screen.
    ScreenOverlay::Get().ShowSplashScreen([this] { Enter(); }, {}, false);

    ASSERT_TRUE(Game().RunUntil([this] { return Game().Shows("Level could not be loaded"); }, 3));
    Game().Wait(2);
    EXPECT_EQ(Scenes::Get().ActiveName(), "HOME");
    EXPECT_FALSE(UIManager::Instance()->IsInputBlocked());
    // Levels 50 to 52 were tried in turn, and giving up takes both numbers back to where they
    // began.
    EXPECT_EQ(UserData::CurrentLevel(), LEVEL);
    EXPECT_EQ(UserData::UnlockedLevel(), LEVEL);
}

TEST_F(LevelLoadingTest, ALoadThatIsOvertakenOrAbandonedIsNotBound) {
    Play({.board = {"Re"}});
    Write({.board = {"Gr"}}, "Level51");
    // Counted after the first level has started, so that the comparison at the end sees only later
    // starts.
    const std::size_t starts = Events("level_start").size();
    Controller().LoadLevel(false);
    UserData::SetUnlockedLevel(LEVEL + 1);
    // Follows while the load of level 50 is still under way. Only level 51 may end up in the
    // scene, and only its start may be reported.
    Controller().LoadLevel(false);
    LevelPlay::UntilPlaying(Game());
    EXPECT_EQ(Level().Self().Name, "Level51");
    EXPECT_EQ(LevelsInScene(), 1u);

    Controller().LoadLevel(false);
    // Leaving for the home scene abandons the load just begun, which must not bring a level into
    // the scene afterwards.
    GameManager::Instance()->LoadScene(Configs::SCENE_INDEX::HOME, true);
    Game().Wait(1);
    EXPECT_EQ(LevelsInScene(), 0u);
    EXPECT_EQ(Events("level_start").size(), starts + 1);
}

TEST_F(LevelLoadingTest, OnlyTheFirstStartOfALevelIsNoReplay) {
    Play({.board = {"Re"}});
    const std::size_t replays = Events("replay_level_50").size();
    Play({.board = {"Re"}});
    EXPECT_EQ(Events("gd_start_level_50").size(), 1u);
    EXPECT_EQ(Events("replay_level_50").size(), replays + 1);
    // Both starts send this event and only the second is a replay, so with no replays at first the
    // count is 2.
    EXPECT_EQ(Events("start_level_50").size(), replays + 2);
}

/// Everything that a level could leave behind, but for what lies switched off in the pools.
std::vector<std::size_t> Census() {
    Node& supplies = AssetManager::Instance()->Self();
    std::size_t pooled = 0;
    std::size_t showing = 0;
    // Switched-off nodes under the asset manager are the pools' stock, which may grow from level
    // to level. They are taken out of the node total below, while the ones still switched on are
    // counted as leftovers.
    supplies.ForEachNode(Node::Search::ALL, [&](const Node& node) { ++(node.IsActive() ? showing : pooled); });
    return {World::Get().NodeCount() - pooled,
            showing,
            Tweener::Get().Count(),
            Routines::Get().Count(),
            EventManager::OnCheckShoot->ListenerCount(),
            EventManager::OnShooterSelected->ListenerCount(),
            EventManager::OnShooterChoice->ListenerCount(),
            EventManager::OnShooterShot->ListenerCount(),
            EventManager::OnElementMovedOut->ListenerCount(),
            EventManager::OnUseBooster->ListenerCount()};
}

TEST_F(LevelLoadingTest, TwoHundredUnloadsAtAnyMomentLeaveNothingBehind) {
    options.framesPerSecond = 20;
    // Eight shooters with two groups each make 160 rows, 30 on the loop and 65 in each lane. Ice,
    // a box, a zip, a link and a lock are all in the level, so that their leftovers would show as
    // well.
    const Sketch level{.board = {"Re Gr Ye Pu:zip=open", "Or:ice=3 Sk:hidden up:Pi Br:box=2"},
                       .groups = "Re Gr Ye Re Gr? Ye Pu Pu Or Or Sk? Sk Pi Pi Br Br",
                       .mainRows = 30,
                       .laneRows = {65, 65},
                       .pairs = {{{0, 0}, {0, 1}}},
                       .locks = {{.key = {0, 2}, .lock = {0, 3}}}};
    const auto unloadAndRest = [this] {
        Controller().UnloadLevel();
        Game().Wait(5);
    };
    Play(level);
    unloadAndRest();
    // Taken after one level has come and gone, so that what the game creates once and keeps is
    // part of the baseline.
    const std::vector<std::size_t> clean = Census();

    // A fixed seed makes the same moments come up in each run, so a failure can be repeated.
    RandomStream random(7);
    for (int cycle = 0; cycle < 200; ++cycle) {
        // Loading also unloads the level of the cycle before, at whatever moment the random wait
        // has left it.
        Controller().LoadLevel(false);
        // Of the 200 cycles, 40 go on without waiting for play to begin, so the next load can cut
        // into this one. The other 160 have shooters on the move.
        if (cycle % 5 > 0) {
            LevelPlay::UntilPlaying(Game());
            Tap(0, 2);
            Tap(0, 0);
        }
        Game().RunFrames(random.Range(0, 40));
        // In 40 of the cycles that reach play, a super booster is also tried on the first slot
        // before the level is cut off.
        if (cycle % 5 == 1) {
            Controller().SetCurrentBooster(BOOSTER_STATE::SUPPER_BOOSTER);
            LevelPlay::TapSlot(Game(), 0);
            Game().RunFrames(random.Range(0, 40));
        }
    }
    unloadAndRest();

    // There may be less, since some of the services' timers have run out.
    EXPECT_THAT(Census(), testing::Pointwise(testing::Le(), clean));
    // The bullets are shared by all the levels, so their number must stay small instead of growing
    // with the cycles.
    EXPECT_LT(AssetManager::Instance()->BulletContainer().Children().size(), 40u);
    EXPECT_THAT(loggedErrors, IsEmpty());
}

}  // namespace
}  // namespace tindrel
