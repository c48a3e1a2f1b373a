/*
 * Drives the running game through text scripts of presses, waits and clock jumps, and checks the
 * shop's free coins by what the player sees: balance, labels, toasts and "!" badges. A claim shows
 * an ad, pays 200 coins and starts a wait of 900 seconds, which the coins popup shares and which
 * outlasts a relaunch. The tests jump the clock instead of playing through the wait. The last ones
 * check how the page is reached, how it pauses a level and how it returns the input.
 */
#include "screens/shop/shop_view.h"

#include "engine/core/time.h"
#include "engine/ui/ui.h"
#include "screens/framework/ui_manager.h"
#include "screens/home_fixture.h"

namespace tindrel {
namespace {

using testing::HasSubstr;

class ShopTest : public HomeFixture {
protected:
    void OpenPage() { Run("press NavBarBtn.OnClick#0\n wait 1"); }
    void PressFreeCoins() { Run("press ShopView.OnClickClaimVideoCoin"); }
    void WatchFreeCoins() {
        // Read before the press, because a changed balance is what ends the wait below. A claim
        // that pays nothing would not end it, so refused presses and skipped ads go through
        // PressFreeCoins.
        const std::string before = Get("Coin");
        PressFreeCoins();
        Game().Await([&] { return Get("Coin") != before; }, "the coins");
        Run("wait 0.1");
    }
    auto Badges() { return std::ranges::count(Game().Texts(), "!"); }
};

TEST_F(ShopTest, FreeCoinsComeOnceInAQuarterOfAnHour) {
    LaunchHome();
    OpenPage();
    EXPECT_EQ(Badges(), 2);
    Run("events");
    WatchFreeCoins();
    EXPECT_EQ(Get("Coin"), "300");
    EXPECT_THAT(Run("events"), HasSubstr("home_shop"));
    EXPECT_TRUE(ShowsInLabel("15:00") || ShowsInLabel("14:59")) << "the whole wait";
    EXPECT_EQ(Badges(), 0);

    // 900 - 630 leaves 270 seconds, less the time played since the claim, so the toast gives 4
    // whole minutes.
    Run("clock 630");
    Relaunch();
    OpenPage();
    PressFreeCoins();
    EXPECT_TRUE(ShowsInLabel("Please wait 04 Minutes!")) << "4 minutes and a half";
    // The one show is that of the first claim: a press during the wait starts no ad.
    EXPECT_EQ(Services().ads.shows.size(), 1u);

    Run("until \"00:01\"\n wait 2.1");
    EXPECT_EQ(Badges(), 2);
    WatchFreeCoins();
    EXPECT_EQ(Get("Coin"), "500");
}

TEST_F(ShopTest, AnAdClosedEarlyEarnsNothingAndLeavesTheOffer) {
    LaunchHome("ads skip");
    OpenPage();
    PressFreeCoins();
    Run("wait 30");
    EXPECT_EQ(Services().ads.shows.size(), 1u);
    EXPECT_EQ(Get("Coin"), "100");
    EXPECT_EQ(Badges(), 2);
}

TEST_F(ShopTest, TheCoinsPopupAndTheShopShareOneWait) {
    LaunchHome();
    UIManager::Instance()->ShowBuyCoinPopup();
    Run("until BuyCoinView\n press BuyCoinView.OnGetFree\n wait 30");
    EXPECT_EQ(Get("Coin"), "300");
    EXPECT_EQ(Badges(), 0);
    OpenPage();
    PressFreeCoins();
    EXPECT_TRUE(ShowsInLabel("Please wait 14 Minutes!"));

    Run("clock 900\n wait 3");
    WatchFreeCoins();
    UIManager::Instance()->ShowBuyCoinPopup();
    Run("until BuyCoinView\n press BuyCoinView.OnGetFree\n until \"Please wait 14\"");
    EXPECT_EQ(Get("Coin"), "500");
}

// The toast gives the whole minutes of the wait, but its last minute reads as one. Down to its last fraction of a
// second the wait reads as some time left, and the offer is back once it reads none.
TEST_F(ShopTest, TheWaitReadsInWholeMinutesAndItsLastMinuteAsOne) {
    LaunchHome();
    OpenPage();
    WatchFreeCoins();
    const std::chrono::seconds ready(std::stoll(Get("LastFreeCoinsTime")) + 900);
    const auto secondsTo = [&] {
        return std::chrono::duration<double>(ready - Time::Utc().time_since_epoch()).count();
    };
    struct Case {
        double left;
        const char* countdown;
        const char* minutes;
    };
    // The countdown rounds up to whole seconds, the toast down to whole minutes but not below one:
    // 270.5 reads as 271 seconds, 04:31, and as 4 minutes; 29.5 reads as 00:30 and still as 1
    // minute.
    for (const auto& [left, countdown, minutes] :
         {Case{270.5, "04:31", "04"}, Case{89.5, "01:30", "01"}, Case{29.5, "00:30", "01"}, Case{0.5, "00:01", "01"}}) {
        Run("wait 5");
        // Jumps to 0.05 seconds short of the case and plays the rest, so that the label can catch
        // up. With 890 seconds to go and 270.5 wanted, the jump is 619.45.
        Run(fmt::format("clock {}\n wait 0.05", secondsTo() - left - 0.05));
        EXPECT_TRUE(ShowsInLabel(countdown)) << left << " s left";
        PressFreeCoins();
        EXPECT_TRUE(ShowsInLabel(fmt::format("Please wait {} Minutes!", minutes))) << left << " s left";
    }
    Run("wait 0.5");
    EXPECT_TRUE(ShowsInLabel("Get"));
}

// A claim that lies ahead of the clock was made before the clock was set back. What is left is then the whole wait,
// from now, and never the distance to that claim.
TEST_F(ShopTest, AClockSetBackRestartsTheWaitAndNeverLengthensIt) {
    LaunchHome();
    OpenPage();
    WatchFreeCoins();
    Run("clock -86400\n wait 1");
    EXPECT_TRUE(ShowsInLabel("14:5"));
    PressFreeCoins();
    EXPECT_TRUE(ShowsInLabel("Please wait 14 Minutes!"));

    Relaunch();
    OpenPage();
    // 899 + 1.5 passes the 900 seconds counted from the set-back, so the restarted wait has to
    // survive the relaunch.
    Run("clock 899\n wait 1.5");
    EXPECT_EQ(Badges(), 2) << "the wait that was shown is the one that held";
    WatchFreeCoins();
    EXPECT_EQ(Get("Coin"), "500");

    Run("clock -600\n wait 1");
    // Counted to the claim, the wait would be 900 + 600 seconds and read 24:5x; restarted, it
    // reads 14:5x.
    EXPECT_TRUE(ShowsInLabel("14:5"));
    EXPECT_FALSE(ShowsInLabel("24:5"));
}

TEST_F(ShopTest, TheCoinCounterLeadsToThePageAlsoFromTheDailyTasks) {
    LaunchHome();
    Run("press HomeUI.OnClickDailyTask\n until DailyTaskView\n press UIManager.CallShowShopByCoinBtn\n wait 1\n "
        "events");
    WatchFreeCoins();
    EXPECT_THAT(Run("events"), HasSubstr("home_coin"));
}

TEST_F(ShopTest, InALevelItPausesUntilItIsClosed) {
    LaunchHome();
    Play();
    Run("wait 1\n press UIManager.CallShowShopByCoinBtn\n until ShopView\n wait 1\n events");
    EXPECT_EQ(Time::Scale(), 0);
    WatchFreeCoins();
    EXPECT_THAT(Run("events"), HasSubstr("in_level_0"));
    EXPECT_EQ(Time::Scale(), 0);

    Run("press ShopView.OnClickClose\n wait 1");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(UIManager::Instance()->OpenPopups(), testing::IsEmpty());
}

TEST_F(ShopTest, ClosingItOverABoosterOfferKeepsTheGamePaused) {
    LaunchHome("set BOOSTER_SLOT_COUNT 0");
    Play();
    Run("wait 1\n press BtnBooster.OnClickBooster#0\n until GetView\n press GetView.OnClickCoin\n until ShopView\n "
        "wait 1");
    Run("press ShopView.OnClickClose\n wait 1");
    // The booster offer is still open beneath the shop, so closing the shop must not simply set
    // the scale to 1.
    EXPECT_THAT(UIManager::Instance()->OpenPopups(), testing::ElementsAre(testing::Key("GetView")));
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(ShopTest, AShopThatGoesWhileItHoldsTheInputGivesItBack) {
    LaunchHome();
    Run("press NavBarBtn.OnClick#0");
    // Without this the last check would prove nothing: the input has to be held at the moment the
    // shop is switched off.
    ASSERT_FALSE(Ui::Get().InputEnabled);
    World::Get().Find<ShopView>()->Self().SetActive(false);
    EXPECT_TRUE(Ui::Get().InputEnabled);
}

}  // namespace
}  // namespace tindrel
