/*
 * Drives the cheat panel by script and checks the stored values, the loaded level and the game's
 * time scale, then checks the frame rate label at many display rates. The tests that work the
 * panel start from OpenInALevel: level 3 current and unlocked, 100 coins, panel open. The frame
 * rate tests take their rate as a parameter and read the label while frames run.
 */
#include <algorithm>
#include <iterator>
#include <set>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"
#include "support/game_fixture.h"

namespace tindrel {
namespace {

using testing::ElementsAre;

class CheatPanelTest : public GameFixture {
protected:
    CheatPanelTest() { options.dev = true; }

    void OpenInALevel() {
        Run("set CurrentLevel 3\n set UnlockLevel 3\n set Coin 100\n remote direct_to_gameplay_min_level 99\n"
            "launch\n until playing\n press CheatPanel.OnToggleClick");
    }
};

TEST_F(CheatPanelTest, APlayerSeesNeitherPanelNorFrameRate) {
    options.dev = false;
    Run("launch\n until playing");
    EXPECT_THAT(Run("buttons\n texts"), testing::Not(testing::ContainsRegex("CheatPanel|FPS")));
}

TEST_F(CheatPanelTest, AddsCoinsAndLivesAndSaysSo) {
    OpenInALevel();
    // 100 and 250 make 350; taking 500 from that stops at 0 instead of -150.
    Run("type 1 250\n press CheatPanel.OnAddCoin\n until \"Added 250 coins!\"\n wait 3");
    EXPECT_EQ(Get("Coin"), "350");
    Run("type 1 -500\n press CheatPanel.OnAddCoin\n until \"Added -500 coins!\"\n wait 3");
    EXPECT_EQ(Get("Coin"), "0");
    Run("type 2 -9\n press CheatPanel.OnAddHeart\n until \"Added -9 lives!\"");
    EXPECT_EQ(Get("userLives"), "0");

    Run("press CheatPanel.OnToggleClick");
    EXPECT_FALSE(Game().Shows("Cheats"));
}

TEST_F(CheatPanelTest, IgnoresWhatIsNoNumberOrOutOfRange) {
    OpenInALevel();
    // A word, a fraction, a negative number and one beyond a 32-bit int: both fields must leave
    // their values as they were.
    for (const char* text : {"ten", "1.5", "-1", "99999999999"}) {
        Run(fmt::format("type 0 {0}\n press CheatPanel.OnSetLevel\n type 3 {0}\n press CheatPanel.OnClickTimeScale",
                        text));
    }
    Run("type 0 0\n press CheatPanel.OnSetLevel");
    EXPECT_EQ(Get("CurrentLevel"), "3");
    EXPECT_EQ(Time::Scale(), 1);

    // The quotes carry the leading space into the field, where a space and a plus sign are
    // accepted before the digits.
    Run("type 3 \" +4\"\n press CheatPanel.OnClickTimeScale");
    EXPECT_EQ(Time::Scale(), 4);
}

TEST_F(CheatPanelTest, LoadsALevelInPlaceAndWinsIt) {
    OpenInALevel();
    Run("type 0 12\n press CheatPanel.OnSetLevel\n until \"Loaded level 12!\"\n wait 3");
    EXPECT_EQ(LoadedLevel()->Self().Name, "Level12");
    // Loading level 12 also raises the unlocked level from 3, so the win below makes it 13.
    EXPECT_EQ(Get("UnlockLevel"), "12");

    Run("press CheatPanel.OnWin");
    EXPECT_EQ(Get("UnlockLevel"), "13");
}

TEST_F(CheatPanelTest, StepsThroughLevelsWithoutLoadingOrGoingBelowTheFirst) {
    OpenInALevel();
    // Two presses lead from 3 to 1; the other two must leave it there.
    for (int press = 0; press < 4; ++press) Run("press CheatPanel.OnClickPreviousLevel");
    EXPECT_EQ(Get("CurrentLevel"), "1");
    Run("press CheatPanel.OnClickNextLevel\n wait 1");
    EXPECT_EQ(Get("CurrentLevel"), "2");
    // The step changes the stored level alone: level 3 stays on the board until the next load.
    EXPECT_EQ(LoadedLevel()->Self().Name, "Level03");

    GameController::Instance()->LoadLevel(false);
    Run("until playing");
    EXPECT_EQ(LoadedLevel()->Self().Name, "Level02") << "the next load plays the level stepped to";
}

TEST_F(CheatPanelTest, FromHomeEachStepLeadsIntoTheLevelBesideTheLastOne) {
    OpenInALevel();
    // The steps build on one another from level 3: 2, then 1, then 2 again, with a return to the
    // home scene before each.
    for (const auto& [button, level] : {std::pair{"CheatPanel.OnClickPreviousLevel", "Level02"},
                                        {"CheatPanel.OnClickPreviousLevel", "Level01"},
                                        {"CheatPanel.OnClickNextLevel", "Level02"}}) {
        Scenes::Get().Load(static_cast<int>(Configs::SCENE_INDEX::HOME));
        Run(fmt::format("wait 1\n press {}\n until playing", button));
        EXPECT_EQ(LoadedLevel()->Self().Name, level);
    }
}

TEST_F(CheatPanelTest, FromHomeItCannotWinButLeadsIntoTheNextLevel) {
    OpenInALevel();
    Scenes::Get().Load(static_cast<int>(Configs::SCENE_INDEX::HOME));
    Run("wait 1\n press CheatPanel.OnWin");
    EXPECT_EQ(Get("UnlockLevel"), "3");

    Run("press CheatPanel.OnClickNextLevel\n press CheatPanel.OnToggleClick\n until playing");
    EXPECT_EQ(LoadedLevel()->Self().Name, "Level04");
}

class FrameRateTest : public GameFixture, public testing::WithParamInterface<int> {
protected:
    void PlayALevel() {
        options.dev = true;
        options.framesPerSecond = GetParam();
        Run("set CurrentLevel 3\n set UnlockLevel 3\n remote direct_to_gameplay_min_level 99\n launch\n"
            "until playing\n wait 3");
    }

    std::string Real() const { return fmt::format("FPS: {}", GetParam()); }

    /// What the label read at the end of each frame in that time.
    std::set<std::string> ReadingsOver(double seconds) {
        // A set keeps each distinct reading once, so a single expected element means that the
        // label showed nothing else in that time.
        std::set<std::string> readings;
        // Counts frames, not game time, so it also ends while the time scale is 0: 1.5 seconds at
        // 30 frames make 45.
        for (auto frames = std::llround(seconds * GetParam()); frames > 0; --frames) {
            Game().RunFrames();
            std::ranges::copy_if(Game().Texts(), std::inserter(readings, readings.end()),
                                 [](const std::string& text) { return text.starts_with("FPS: "); });
        }
        return readings;
    }
};

TEST_P(FrameRateTest, TheLabelCountsTheFramesOfTheLastSecond) {
    PlayALevel();
    EXPECT_TRUE(Game().Shows(Real()));
}

INSTANTIATE_TEST_SUITE_P(AtTheRatesOfDisplays, FrameRateTest, testing::Values(30, 60, 72, 90, 120, 144, 165, 240, 500));

// Being a suite of its own, it takes its rates from the second instantiation below, 30 and 60, and
// does not repeat the test of FrameRateTest.
class FrameRateOverGameTimeTest : public FrameRateTest {};

// The label counts real frames, whatever the game's time does meanwhile.
TEST_P(FrameRateOverGameTimeTest, TheLabelReadsTheRealRateAtEveryTimeScaleAndThroughAPause) {
    PlayALevel();
    for (const float scale : {1.0f, 0.0f, 2.0f, 0.5f}) {
        Time::SetScale(scale);
        EXPECT_THAT(ReadingsOver(3), ElementsAre(Real())) << "at time scale " << scale;
    }
    Time::SetScale(1);

    Run("press GameUI.OnSettingClick\n until SettingGameplayView");
    // Without a real pause the readings below would prove nothing, so the test ends here if time
    // still runs.
    ASSERT_EQ(Time::Scale(), 0);
    EXPECT_THAT(ReadingsOver(1.5), ElementsAre(Real())) << "paused";
    Run("press SettingGameplayView.OnClickClose");
    EXPECT_THAT(ReadingsOver(3), ElementsAre(Real())) << "after the pause";
    EXPECT_EQ(Time::Scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Steady, FrameRateOverGameTimeTest, testing::Values(30, 60));

}  // namespace
}  // namespace tindrel
