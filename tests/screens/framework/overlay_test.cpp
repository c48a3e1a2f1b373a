/*
 * Checks what lies over the scenes, namely toasts, flying coins, covers and the top bar, and the
 * small widgets for counting, holding and timing. Each test starts in an easy level and steps the
 * game by scripted waits, so the times are exact game time. Widgets are added straight to the
 * overlay, and callbacks are recorded to check their order and number.
 */
#include "engine/ui/label.h"
#include "screens/framework/animate_text.h"
#include "screens/framework/custom_hold_button.h"
#include "screens/framework/timer.h"
#include "screens/popups/popup_fixture.h"

namespace tindrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class OverlayTest : public PopupFixture {
protected:
    void SetUp() override { Start(EASY_LEVEL); }

    static Label& AddLabel() { return AddRect(Manager().Overlay(), At(0, 0)).Add<Label>("", TextStyle{}); }
};

TEST_F(OverlayTest, AToastTooSoonAfterAnotherIsDropped) {
    Manager().ShowToast("first");
    // 0.3 seconds after the first toast is too soon for another; 0.7 seconds after it, the third
    // gets through.
    Run("wait 0.3");
    Manager().ShowToast("second");
    Run("wait 0.4");
    Manager().ShowToast("third");
    EXPECT_TRUE(Game().Shows("first") && Game().Shows("third"));
    EXPECT_FALSE(Game().Shows("second"));
    Run("wait 2.1");
    EXPECT_FALSE(Game().Shows("third"));
}

TEST_F(OverlayTest, ThreeToTenCoinsFlyAndAreUsedAgain) {
    const auto& arrivals = Services().device.vibrations;
    const std::size_t before = arrivals.size();
    const std::size_t children = Manager().Overlay().Children().size();
    Manager().ShowRewardAnimation({}, 1);
    Run("wait 1.5");
    EXPECT_EQ(arrivals.size(), before + 3);
    Manager().ShowRewardAnimation({}, 25);
    Run("wait 1.5");
    // Each coin vibrates as it arrives: 3 for a reward of 1, then 10 for one of 25. The overlay
    // gains only 10 children, since the second flight uses the first 3 again.
    EXPECT_EQ(arrivals.size(), before + 13);
    EXPECT_EQ(Manager().Overlay().Children().size(), children + 10);
}

TEST_F(OverlayTest, TheSceneCoverSwallowsPressesAndOutlastsTheAdCover) {
    std::vector<std::string> calls;
    const auto note = [&calls](const char* what) { return [&calls, what] { calls.emplace_back(what); }; };
    Manager().ShowSplashScreen(note("up"), {}, false);
    // With no ad cover up, the callback is not called, so its note is missing from the calls at
    // the end.
    Manager().HideSplash(false, note("no ad cover to hide"));
    Run("press UIManager.ShowBuyCoinPopup\n wait 1");
    EXPECT_THAT(Open(), IsEmpty());

    Manager().ShowSplash(false, note("ad up"));
    Run("wait 1");
    Manager().HideSplash(false, note("ad down"));
    EXPECT_TRUE(Manager().IsInputBlocked());
    Manager().DisableSplashScreen(note("down"));
    Run("wait 0.6");
    EXPECT_FALSE(Manager().IsInputBlocked());
    EXPECT_THAT(calls, ElementsAre("up", "ad up", "ad down", "down"));
}

TEST_F(OverlayTest, TheTopBarFollowsLivesAndCoins) {
    Run("launch\n until home");
    // Leaves 126 seconds to the next life, so the label soon passes 02:05.
    Game().Clock().Advance(LivesManager::Instance()->GetNearestRefillTime() - 126);
    Run("until \"02:05\"");
    EXPECT_THAT(Game().Texts(), Contains("3"));

    LivesManager::UpdateLives(2, "", "");
    UserData::SetCoin(1500);
    Run("wait 0.5");
    EXPECT_TRUE(Game().Shows("Full"));
    EXPECT_FALSE(Game().Shows("1.5K"));
    Run("wait 0.55");
    EXPECT_TRUE(Game().Shows("1.5K"));
}

TEST_F(OverlayTest, ACountStaysBetweenItsEndsAndEndsExactly) {
    Label& label = AddLabel();
    auto& counter = label.Self().Add<AnimateText>();
    counter.SetText(200, false);
    counter.SetText(100, true);
    for (int shown = 200, frame = 0; frame < 65; ++frame) {
        Game().RunFrames();
        // The exchange returns the number of the frame before, from 200 on, so the count may never
        // rise. As it must end at 100, it cannot have dipped below that on the way either.
        EXPECT_LE(std::stoi(label.Text()), std::exchange(shown, std::stoi(label.Text())));
    }
    EXPECT_EQ(label.Text(), "100");
}

TEST_F(OverlayTest, AHoldTriggersOnceAndOnlyAfterAMoment) {
    auto& button = AddRect(Manager().Overlay(), At(0, 0, 200, 200)).Add<CustomHoldButton>();
    button.Name = "Test.Hold";
    std::string heard;
    button.OnTouchBegan.Subscribe(&button, [&heard] { heard += '('; });
    button.OnHoldTriggered.Subscribe(&button, [&heard] { heard += '!'; });
    button.OnTouchReleased.Subscribe(&button, [&heard] { heard += ')'; });
    // 0.2 seconds give only a press and a release; 1 second gives one trigger between them.
    Run("hold Test.Hold 0.2\n hold Test.Hold 1");
    EXPECT_EQ(heard, "()(!)");
}

TEST_F(OverlayTest, ATimerCountsSecondsAndTimesOutOnce) {
    Label& label = AddLabel();
    auto& timer = label.Self().Add<Timer>();
    int timeOuts = 0;
    timer.OnTimeOut.Subscribe(&timer, [&timeOuts] { ++timeOuts; });
    // 3,725 seconds are 1 hour, 2 minutes and 5 seconds.
    timer.SetTimer(3725);
    Run("wait 1");
    EXPECT_EQ(label.Text(), "01:02:04");
    // Replaces the countdown still running. The wait goes 3 seconds past its end, yet the label
    // stays at zero and the time-out comes once.
    timer.SetTimer(2);
    Run("wait 5");
    EXPECT_EQ(label.Text(), "00:00:00");
    EXPECT_EQ(timeOuts, 1);
}

}  // namespace
}  // namespace tindrel
