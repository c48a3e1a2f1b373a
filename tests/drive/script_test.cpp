/*
 * Feeds short scripts to the game's command interpreter and checks what they print, what they
 * change and how their errors are worded. Run carries out lines that should succeed, Lines gives
 * back what was printed, and ErrorOf gives the message that stopped a script. Within a test the
 * store and the launched game carry over from one script to the next, so the order of calls
 * matters.
 */
#include "engine/core/assets.h"
#include "engine/core/time.h"
#include "foundation/lives_manager.h"
#include "foundation/user_data.h"
#include "support/full_disk.h"
#include "support/game_fixture.h"

namespace tindrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

using ScriptTest = GameFixture;

TEST_F(ScriptTest, SetKeepsWholeNumbersAsIntsAndAllElseAsText) {
    // The open quote inside the comment is no error. "12" stays text because it is quoted, and
    // 99999999999 because it does not fit in 32 bits.
    Run("# a comment with a \" in it\n\n  set a -7 \r\nset b 1.5\nset c \"12\"\nset d 99999999999\nset \"e f\" \"g  "
        "#h\"");
    Store& store = Game().Store();
    EXPECT_EQ(store.GetInt("a"), -7);
    EXPECT_EQ(store.GetString("b"), "1.5");
    EXPECT_EQ(store.GetString("c"), "12");
    EXPECT_EQ(store.GetString("d"), "99999999999");

    store.SetFloat("ratio", 0.1f);
    EXPECT_THAT(Lines("get a\nget \"e f\"\nget ratio\nget nothing"),
                ElementsAre("a=-7", "e f=g  #h", "ratio=0.1", "nothing="));
}

TEST_F(ScriptTest, ARemoteValueIsTheRestOfItsLine) {
    // Unlike an argument of set, this value may hold a quote that is never closed.
    Run("remote json {\"a b\": [1,  2], \"open\nremote empty \"\"");
    EXPECT_THAT(Services().remote.values,
                ElementsAre(testing::Pair("empty", ""), testing::Pair("json", "{\"a b\": [1,  2], \"open")));
}

TEST_F(ScriptTest, TheServicesStayAsArrangedOverLaunches) {
    Run("ads skip\nconsent refuse\nlaunch\nnetwork off\nlaunch");
    EXPECT_EQ(Services().ads.mode, ScriptedAds::Mode::SKIP);
    EXPECT_EQ(Services().consent.mode, ScriptedConsent::Mode::REFUSE);
    EXPECT_EQ(Platform::Device().NetworkReachability(), Reachability::NOT_REACHABLE);
}

TEST_F(ScriptTest, AFaultyLineIsNamedAndEndsTheScript) {
    EXPECT_EQ(ErrorOf("set a 1\n\n# note\ndance\nset a 2"), "line 4: there is no command \"dance\"");
    EXPECT_EQ(Get("a"), "1");
}

TEST_F(ScriptTest, WhatNeedsTheGameFailsBeforeItIsLaunched) {
    for (const char* line :
         {"wait 0", "tap 1 1", "press A.B", "type 0 a", "focus on", "until \"a\"", "texts", "buttons", "shot a.png"}) {
        // The missing launch is reported before the arguments are looked up, so A.B does not fail
        // as an unknown button.
        EXPECT_EQ(ErrorOf(line), "line 1: the game has not been launched") << line;
    }
}

TEST_F(ScriptTest, BadArgumentsAreExplained) {
    const std::pair<const char*, const char*> cases[] = {
        {"set a", "usage: set KEY VALUE"},
        {"launch now", "usage: launch"},
        {"set a \"b", "a quote is not closed"},
        {"wait -1", "\"-1\" is not a number from 0 to"},
        {"wait nan", "\"nan\" is not a number"},
        {"clock 1h", "\"1h\" is not a number"},
        {"tap 541 0", "\"541\" is not a number from 0 to 540"},
        {"network maybe", "\"maybe\" is not one of on, off"},
        {"until Doomsday", "\"Doomsday\" is not playing, home"},
        {"press Nobody.OnClick", "no button Nobody.OnClick is visible"},
        {"type 9 a", "no text field 9 is visible"},
    };
    // Without the launch, the cases from wait on would stop at the missing game and never reach
    // their own messages.
    Run("launch");
    for (const auto& [line, why] : cases) EXPECT_THAT(ErrorOf(line), StartsWith(std::string("line 1: ") + why));
}

TEST_F(ScriptTest, AShotOnAFullDiskFailsAndLeavesNoFile) {
    Run("launch");
    const TemporaryFolder shots;
    const std::string file = (shots.Path() / "a.png").string();
    {
        const FullDisk full;
        EXPECT_EQ(ErrorOf(fmt::format("shot \"{}\"", file)), "line 1: cannot write " + file);
    }
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ScriptTest, TheWallClockFollowsTheFramesAndCanBeMovedAlone) {
    options.framesPerSecond = 20;
    Run("launch");
    const UtcTime start = Game().Clock().Now();
    const std::int64_t firstFrame = Time::Frame();
    Run("wait 1.5\nclock -60");
    // 1.5 s at 20 frames a second make 30 frames. The clock command adds none, yet moves the time:
    // 1.5 - 60 = -58.5 s.
    EXPECT_EQ(Time::Frame() - firstFrame, 30);
    EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(Game().Clock().Now() - start), -58500ms);
}

TEST_F(ScriptTest, FocusReachesTheGame) {
    // The clock goes back while the focus is away, and the game must notice only when the focus
    // returns.
    Run("set userLives 3\nlaunch\nfocus off\nclock -100");
    EXPECT_EQ(Logged("Rewind detected"), 0);
    Run("focus on");
    EXPECT_EQ(Logged("Rewind detected on lives timer"), 1);
}

TEST_F(ScriptTest, AMonkeyStopsAtABrokenRule) {
    Run("set UnlockLevel 20\nlaunch\nmonkey 200");
    EXPECT_EQ(ErrorOf("set BOOSTER_MOVE_COUNT -1\nmonkey 1"), "line 2: the player has -1 of the booster MOVE");
}

TEST_F(ScriptTest, EventsArePrintedOnce) {
    // This first events command uses up what the launch itself logged, so that only the probe is
    // left to print below.
    Run("launch\nevents");
    Platform::Analytics().LogEvent("probe", {{"level", std::int64_t{3}}});
    EXPECT_THAT(Lines("events\nevents"), ElementsAre(R"({"name":"probe","params":{"level":3}})"));
}

TEST_F(ScriptTest, ExtraAssetsHideThePackagedOnes) {
    assets.Write("levels/Level02.json", "mine");
    Run("launch");
    EXPECT_EQ(Assets::Read("levels/Level02.json"), "mine");
    EXPECT_TRUE(Assets::Has("levels/Level01.json"));
}

TEST_F(ScriptTest, ASecondLaunchStartsAfreshOnTheSameData) {
    Run("launch\nwait 1");
    const Ref<LivesManager> first = LivesManager::Instance();
    UserData::SetCoin(77);
    Time::SetScale(0);

    Run("launch");
    // The reference turns false once the old manager is destroyed. The coins outlive it in the
    // store, while the time scale goes back to 1.
    EXPECT_FALSE(first);
    EXPECT_TRUE(LivesManager::Exists());
    EXPECT_EQ(UserData::Coin(), 77);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace tindrel
