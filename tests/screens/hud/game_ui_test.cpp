/*
 * Plays levels through the in-game HUD and checks its labels, pictures and buttons against the
 * state of the game. Most tests call Start, which writes a small level and launches into it, then
 * move the game on by taps, waits or clock changes. Options such as the window size must be set
 * before that launch. The tests on lives change LivesManager directly and read the result both
 * from it and from the HUD, which needs a moment to catch up, hence the short waits after each
 * change.
 */
#include "screens/hud/game_ui.h"

#include "engine/ui/image.h"
#include "foundation/lives_manager.h"
#include "screens/framework/ui_manager.h"
#include "screens/hud/hud_fixture.h"

namespace tindrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class GameUITest : public HudFixture {
protected:
    /// The picture that is up with a name that begins so; null when there is none.
    static const Image* Showing(std::string_view name) {
        // Returns the first match in the order of the search. The name is a prefix, so "ui/praise"
        // also finds "ui/praise_perfect".
        for (const Image* image : GameUI::Instance()->Self().GetAllInChildren<Image>()) {
            if (image->GetPicture().Name().starts_with(name)) return image;
        }
        return nullptr;
    }
};

TEST_F(GameUITest, TheBarsFollowALevelFromItsStartToTheNext) {
    Start();
    EXPECT_TRUE(ShowsLabel("Level 50"));
    EXPECT_TRUE(ShowsLabel("0%"));
    EXPECT_FALSE(ShowsLabel("Hard Level"));
    EXPECT_THAT(Game().Buttons(), Not(Contains("GameUI.OnClickNextLevel")));

    Run("cell 0 0\n cell 1 0\n cell 1 1\n settle\n wait 2");
    // Three of the seven shooters have been sent, and 3/7 is 0.4286, shown as 43%. The bar is
    // filled to the rounded 0.43, not to the exact share.
    EXPECT_TRUE(ShowsLabel("43%"));
    EXPECT_FLOAT_EQ(Showing("ui/bar_fill")->FillAmount, 0.43f);

    Run("cell 0 1\n settle\n cell 0 2\n settle\n cell 0 3\n cell 0 4\n until WinView");
    EXPECT_THAT(Game().Buttons(), Not(Contains("GameUI.OnSettingClick")));
    EXPECT_THAT(Game().Buttons(), Not(Contains("BtnBooster.OnClickBooster")));

    Run("press WinView.OnClickNextLevel\n until IncomingAdsView\n press IncomingAdsView.OnClickClose\n until \"Level "
        "51\"");
    EXPECT_TRUE(ShowsLabel("0%"));
    EXPECT_EQ(Showing("ui/bar_fill")->FillAmount, 0);
}

TEST_F(GameUITest, TheAlternativeHudWritesTheLevelOnTwoLines) {
    Start("remote enable_alt_ui true");
    EXPECT_TRUE(ShowsLabel("Lv 50"));
    Press(BOOSTER_TYPE::SLOT);
    EXPECT_EQ(State()["deck"].size(), 5u);
}

TEST_F(GameUITest, ADeveloperCanSkipALevel) {
    // Has to come before Start, which launches the game. Without it the skip button is not
    // offered, as the first test checks.
    options.dev = true;
    Start();
    Run("press GameUI.OnClickNextLevel\n until playing");
    EXPECT_TRUE(ShowsLabel("Level 51"));
}

TEST_F(GameUITest, AHardLevelShowsItsBannerForUnderTwoSeconds) {
    // Launches level 25 directly, without the level file that Start would write. The banner is
    // still up at 1.7 seconds and gone at 1.9.
    Run("set UnlockLevel 25\n launch\n until playing\n wait 1.7");
    EXPECT_TRUE(ShowsLabel("Hard Level"));
    Run("wait 0.2");
    EXPECT_FALSE(ShowsLabel("Hard Level"));
}

TEST_F(GameUITest, TheSpeedButtonDoublesTheBeltAndReportsOnlyThat) {
    options.size = {768, 1024};
    Start();
    const double speed = State()["beltSpeed"];
    Run("press SpeedUpBtn.OnClick");
    EXPECT_TRUE(ShowsLabel("x2"));
    EXPECT_EQ(State()["beltSpeed"], 2 * speed);
    Run("press SpeedUpBtn.OnClick");
    EXPECT_TRUE(ShowsLabel("x1"));
    // Two presses but one event, because going back to normal speed is not reported.
    EXPECT_EQ(Events("double_speed_level_50").size(), 1u);
}

TEST_F(GameUITest, RandomPraiseNeverRepeatsAndLeavesTheHighestForLast) {
    Start();
    std::string last;
    for (int draw = 0; draw < 30; ++draw) {
        GameUI::Instance()->ShowToast(true);
        const std::string praise = Showing("ui/praise")->GetPicture().Name();
        EXPECT_THAT(praise, Not(testing::AnyOf(last, "ui/praise_perfect")));
        last = praise;
    }
    // Lets the last random praise go first, since its picture would also match the prefix used
    // below.
    Run("wait 1.2");
    GameUI::Instance()->ShowToast(false);
    Run("wait 0.9");
    ASSERT_TRUE(Showing("ui/praise_perfect"));
    EXPECT_EQ(Showing("ui/praise")->Color.a, 1);
    Run("wait 0.5");
    EXPECT_FALSE(Showing("ui/praise"));
}

TEST_F(GameUITest, TheLivesCountDownToTheNextAndOpenTheirPopup) {
    Start();
    EXPECT_TRUE(ShowsLabel("Full"));
    LivesManager::UpdateLives(-1, "test", "test");
    // A life takes 30 minutes to return, so this is five seconds into the countdown.
    Run("until \"29:55\"");
    EXPECT_TRUE(ShowsLabel("4"));
    Run("press GameUI.OnClickHeartView");
    EXPECT_THAT(Popups(), ElementsAre("BuyHeartView"));
}

TEST_F(GameUITest, InfiniteLivesShowAsDaysThenAsACountdownAndEnd) {
    Start();
    LivesManager::Instance()->AddInfinityTime(36);
    Run("wait 2");
    // The window is 36 hours, a day and a half, and the label rounds it up to two days.
    EXPECT_TRUE(ShowsLabel("2 Days"));
    EXPECT_FALSE(ShowsLabel("5"));
    EXPECT_TRUE(Showing("ui/heart_infinite"));

    // 122400 seconds are 34 hours, which leaves just under two of the 36 and turns the label into
    // a countdown. Another 7200 seconds run past the end.
    Run("focus off\n clock 122400\n focus on\n until \"01:59:50\"\n clock 7200\n wait 2");
    EXPECT_TRUE(ShowsLabel("Full"));
    EXPECT_TRUE(ShowsLabel("5"));
}

// The clock set back an hour in play, with no change of focus: the timers go on from the moment it was seen.
TEST_F(GameUITest, AClockSetBackInPlayRestartsTheLifeTimerAndKeepsTheInfiniteWindow) {
    Start("set userLives 3");
    Run("wait 60\n clock -3600\n wait 1.5");
    EXPECT_THAT(Game().Texts(), Contains(testing::MatchesRegex("29:5[0-9]")));
    // Had the old start been kept, the wait would be 1800 - 60 + 3600 = 5340 seconds.
    EXPECT_LE(LivesManager::Instance()->GetNearestRefillTime(), 1800);
    Run("clock 1800\n wait 1.5");
    EXPECT_EQ(LivesManager::Lives(), 4) << "the next life is not held back";
    EXPECT_EQ(Logged("Rewind detected on lives timer"), 1);

    LivesManager::Instance()->AddInfinityTime(2);
    Run("wait 60\n clock -3600\n wait 1.5");
    EXPECT_LE(LivesManager::Instance()->InfinitiTime(), std::chrono::hours(2));
    // A minute of the two hours was already used, so a remainder this close to two hours means
    // that the window started afresh when the rewind was seen.
    EXPECT_GT(LivesManager::Instance()->InfinitiTime(), std::chrono::hours(2) - std::chrono::seconds(5));
}

// A window of infinite lives that has run out keeps its start; a clock set back before it is no rewind to repair at
// every tick, which would reset the full lives and report them once a second.
TEST_F(GameUITest, AClockSetBackBeforeAnEndedInfiniteWindowLeavesTheTicksAlone) {
    Start();
    LivesManager::Instance()->AddInfinityTime(1);
    Run("clock 3700\n wait 1.5");
    ASSERT_FALSE(LivesManager::IsInfinityLives());
    // A full day back puts the clock well before the start of the one-hour window.
    Run("clock -86400\n wait 1.5");
    // Counted after the jump has been noticed, so that only reports from the following ten seconds
    // of ticks would raise it.
    const int reported = Logged("SetUserProperty balance_heart");
    Run("wait 10");
    EXPECT_EQ(Logged("SetUserProperty balance_heart"), reported);
    EXPECT_EQ(LivesManager::Lives(), 5);
}

TEST_F(GameUITest, TheTopBarMakesWayForADailyTaskAndComesBack) {
    Start();
    // Kept from before the animation, because the bar must return to exactly this place.
    const Vec2 settings = Game().ButtonPlace("GameUI.OnSettingClick");
    GameUI::Instance()->PrepareCompleteDailyTask();
    Run("wait 1");
    EXPECT_TRUE(UIManager::Instance()->IsInputBlocked());
    EXPECT_TRUE(ShowsLabel("Daily task done!"));
    EXPECT_FALSE(ShowsLabel("Level 50"));

    Run("wait 1");
    EXPECT_FALSE(UIManager::Instance()->IsInputBlocked());
    EXPECT_FALSE(ShowsLabel("Daily task done!"));
    EXPECT_EQ(Game().ButtonPlace("GameUI.OnSettingClick"), settings);
}

}  // namespace
}  // namespace tindrel
