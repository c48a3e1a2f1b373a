/*
 * Covers the settings popups over a level and at home: the switches, the restart and the way home.
 * A restart goes through RestartView, which takes a life on confirmation, while infinite lives
 * skip that question. The tests read the time scale to see whether the level is held and the
 * `level_end` reports to see how it ended.
 */
#include "engine/core/time.h"
#include "screens/popups/popup_fixture.h"
#include "support/recording_audio_device.h"

namespace tindrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingViewsTest : public PopupFixture {
protected:
    void OpenSettings() { Run("press GameUI.OnSettingClick\n until SettingGameplayView"); }

    // Needs a player without infinite lives, since with them the restart begins at once and
    // RestartView does not come up.
    void AskToRestart() {
        OpenSettings();
        Run("press SettingGameplayView.OnRestartClick\n until RestartView");
    }
};

TEST_F(SettingViewsTest, TheSwitchesHoldAtHomeAfterANewLaunch) {
    RecordingAudioDevice audio;
    options.audio = &audio;
    Start(EASY_LEVEL);
    OpenSettings();
    // Drops the sounds made while opening the settings, so that the count covers the two switches
    // alone.
    audio.sounds.clear();
    // The first switch turns the sound off, so the press on the other one is silent.
    Run("press ToggleBtn.OnClick#0\n press ToggleBtn.OnClick#2");
    EXPECT_EQ(audio.sounds.size(), 1U) << "the click that mutes is the last sound";

    Run("launch\n until home\n press HomeUI.OnSettingClick\n until SettingHomeView");
    EXPECT_FALSE(UserData::IsSound() || UserData::IsVibrate());
    EXPECT_TRUE(UserData::IsMusic());
    EXPECT_EQ(std::ranges::count(Game().Texts(), "Off"), 2);

    Run("press ToggleBtn.OnClick#1\n press SettingHomeView.OnClickClose\n wait 1");
    EXPECT_FALSE(UserData::IsMusic());
    EXPECT_EQ(Time::Scale(), 1);
    // The game was given a pointer to `audio`, a local of this test, so it has to end before that
    // device is destroyed.
    Game().Quit();
}

TEST_F(SettingViewsTest, ARestartCostsALifeOnlyOnceConfirmed) {
    Start(EASY_LEVEL);
    AskToRestart();
    EXPECT_EQ(Time::Scale(), 0);
    // Backing out resumes the same level, hence no report of an end.
    Run("press RestartView.OnClickClose\n until playing");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(LevelEnds(), IsEmpty());

    AskToRestart();
    // Both fingers confirm in the same frame; one life goes, from 3 to 2, and one end is reported.
    PressTogether({"RestartView.OnConfirmClick", "RestartView.OnConfirmClick"});
    Run("until playing");
    EXPECT_EQ(LivesManager::Lives(), 2);
    EXPECT_THAT(LevelEnds(), ElementsAre("normal/lose/replay/0"));
    Run("solve");
    EXPECT_THAT(Open(), ElementsAre("WinView"));
}

TEST_F(SettingViewsTest, ARestartWithNoLifeOffersMore) {
    Start(EASY_LEVEL, "set userLives 0");
    AskToRestart();
    Run("press RestartView.OnConfirmClick\n until GetMoreLivesView");
    EXPECT_EQ(Sent("out_of_heart_level_5"), 1);
    // The one start is that of the launch. The level has ended as a replay, but without a life no
    // new one begins.
    EXPECT_EQ(Sent("start_level_5"), 1);
    EXPECT_THAT(LevelEnds(), ElementsAre("normal/lose/replay/0"));
}

TEST_F(SettingViewsTest, WithInfiniteLivesARestartAsksNothing) {
    Start(EASY_LEVEL);
    LivesManager::Instance()->AddInfinityTime(1);
    OpenSettings();
    Run("press SettingGameplayView.OnRestartClick\n until playing");
    EXPECT_EQ(Sent("start_level_5"), 2);
    EXPECT_THAT(LevelEnds(), ElementsAre("normal/lose/replay/0"));
}

TEST_F(SettingViewsTest, HomeQuitsTheLevelWithoutACost) {
    Start(EASY_LEVEL);
    OpenSettings();
    Run("press SettingGameplayView.OnHomeClick\n until home");
    EXPECT_EQ(LivesManager::Lives(), 3);
    EXPECT_EQ(Time::Scale(), 1);
    // Leaving this way is reported as a quit with no cause of loss, and the three lives are kept.
    EXPECT_THAT(LevelEnds(), ElementsAre("normal/quit/null/0"));
    EXPECT_THAT(loggedErrors, IsEmpty());
}

}  // namespace
}  // namespace tindrel
