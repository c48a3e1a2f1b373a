/*
 * Covers the win popup: its plain and doubled claims, the ads and the notice that may follow, and
 * the payment of a win when the game stops before the claim is done. Tests win by the `solve` step
 * or by calling WinGame directly, press a claim and wait for the next level. A plain claim pays 40
 * coins and one doubled by an ad pays 80, so the total shows which claims went through and how
 * often.
 */
#include "screens/popups/win_view.h"

#include <csignal>

#include "engine/core/temporary_folder.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "gameplay/flow/game_controller.h"
#include "screens/popups/notice_views.h"
#include "screens/popups/popup_fixture.h"
#include "support/child_process.h"

namespace tindrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class WinViewTest : public PopupFixture {
protected:
    static bool ShowsPicture(const Picture& picture) {
        const auto images = Manager().GetPopup<WinView>()->Self().GetAllInChildren<Image>();
        return std::ranges::count(images, picture, &Image::GetPicture) > 0;
    }

    // Returns void because ASSERT_TRUE leaves the function with a plain return.
    // PressWhilePoppingIn needs a popup that exists but does not take clicks yet, hence the wait
    // for IsPopupShowing first.
    void PressDuringEntrance(std::string_view button) {
        ASSERT_TRUE(Game().RunUntil([] { return Manager().IsPopupShowing<WinView>(); }, 5));
        ASSERT_TRUE(PressWhilePoppingIn(button, *Manager().GetPopup<WinView>()));
    }

    /// Wins, presses the claim while the popup pops in, and presses it again if the popup still offers it.
    void ClaimDuringEntrance(std::string_view button) {
        GameController::Instance()->WinGame();
        PressDuringEntrance(button);
        Run("until WinView");
        // An accepted early press takes the button away, while a refused one leaves it on offer.
        // Pressing again in the second case alone gives one claim either way, and the callers
        // check for exactly one.
        if (OffersButton(button)) Run(fmt::format("press {}", button));
    }
};

TEST_F(WinViewTest, ANewPlayerWinsTheFirstLevelAndGoesOnToTheSecond) {
    Run("launch\n until playing");
    // This player is launched without Start, so the coins do not begin at a known 0 and are
    // compared with this value.
    const int coins = UserData::Coin();
    Run("solve");
    // The first level offers no doubling by an ad.
    EXPECT_FALSE(OffersButton("WinView.OnClickClaimReward"));

    // The claim does not pay at once: after 1.4 the coins are unchanged, and the 40 have arrived
    // by the time the next level is playing.
    Run("press WinView.OnClickNextLevel\n wait 1.4");
    EXPECT_EQ(UserData::Coin(), coins);
    Run("until playing");
    EXPECT_EQ(UserData::Coin(), coins + 40);
    EXPECT_EQ(UserData::CurrentLevel(), 2);
    EXPECT_EQ(LivesManager::Lives(), 5);
    EXPECT_THAT(CoinReports("resource_earn"), ElementsAre("40/finish_level/finish_level_win/reward"));
    EXPECT_THAT(LevelEnds(), ElementsAre("normal/win/null/0"));
    EXPECT_THAT(Reports("popup_status", {"popup_name", "trigger_type", "trigger_button"}),
                ElementsAre("win_view/show/null", "win_view/click/confirm"));
    EXPECT_EQ(Sent("win_level_1") + Sent("claim_gold_normal_level_1"), 2);
    EXPECT_EQ(Services().Reported(Record::Kind::ATTRIBUTION_EVENT, "completed_level_1").size(), 1U);
    EXPECT_THAT(AdsShown(), IsEmpty());
    EXPECT_THAT(loggedErrors, IsEmpty());
}

TEST_F(WinViewTest, OnlyAnAdWatchedToItsEndDoublesTheReward) {
    Start(EASY_LEVEL, "ads skip");
    // A skipped ad pays nothing, but it leaves the popup open and the claim ready for another try.
    Run("solve\n press WinView.OnClickClaimReward\n wait 5");
    EXPECT_EQ(UserData::Coin(), 0);

    Run("ads fill\n press WinView.OnClickClaimReward\n until playing");
    EXPECT_EQ(UserData::Coin(), 80);
    EXPECT_THAT(CoinReports("resource_earn"), ElementsAre("80/finish_level/finish_level_win/watch_ads"));
    // Two showings, the skipped one and the one watched to its end, though one payment.
    EXPECT_THAT(AdsShown(), ElementsAre("x2_coin", "x2_coin"));
    EXPECT_EQ(Sent("claim_gold_ad_level_5"), 1);
}

TEST_F(WinViewTest, ButtonsPressedTogetherPayOnce) {
    Start(EASY_LEVEL);
    Run("solve");
    // The first finger in the list decides. Here that is the ad claim, for 80 coins; in the second
    // round it is the plain one, which brings the total to 80 + 40 = 120.
    PressTogether({"WinView.OnClickClaimReward", "WinView.OnClickClaimReward", "WinView.OnClickNextLevel"});
    Run("until playing");
    EXPECT_EQ(UserData::Coin(), 80);

    Run("solve");
    PressTogether({"WinView.OnClickNextLevel", "WinView.OnClickNextLevel", "WinView.OnClickClaimReward"});
    Run("until playing\n wait 5");
    EXPECT_EQ(UserData::Coin(), 120);
    // Two wins lead from level 5 to 7, and a next-level press counted twice would start that level
    // again.
    EXPECT_EQ(Sent("start_level_7"), 1);
}

TEST_F(WinViewTest, AnAdThatEndsWhileThePopupRefusesClicksStillPays) {
    Start(EASY_LEVEL);
    Run("solve\n press WinView.OnClickClaimReward");
    // Set after the press, while the claim is under way. The ad's result must not pass through the
    // check that turns clicks away, or the reward would be lost.
    Manager().GetPopup<WinView>()->IsAllowClick = false;
    Run("until playing");
    EXPECT_EQ(UserData::Coin(), 80);
}

TEST_F(WinViewTest, AClaimPressedAsThePopupComesUpIsOneClaimOrNone) {
    Start(10, "remote ads_interval 0");
    ClaimDuringEntrance("WinView.OnClickNextLevel");
    // The plain claim leads through the notice and an interstitial before level 11 starts.
    Run("until IncomingAdsView\n press IncomingAdsView.OnClickClose\n until playing");
    EXPECT_EQ(UserData::Coin(), 40);
    EXPECT_EQ(Sent("claim_gold_normal_level_10"), 1);
    EXPECT_THAT(AdsShown(), ElementsAre("finish_level_win"));

    ClaimDuringEntrance("WinView.OnClickClaimReward");
    Run("until playing");
    EXPECT_EQ(UserData::Coin(), 120);
    EXPECT_EQ(Sent("claim_gold_ad_level_11"), 1);
    // The doubled claim has already shown an ad, and no interstitial is added after it.
    EXPECT_THAT(AdsShown(), ElementsAre("finish_level_win", "x2_coin"));
    EXPECT_THAT(Reports("popup_status", {"popup_name", "trigger_type", "trigger_button"}),
                ElementsAre("win_view/show/null", "win_view/click/confirm", "incoming_ads_view/show/null",
                            "incoming_ads_view/click/comfirm", "win_view/show/null", "win_view/click/watch_ads"));
}

TEST_F(WinViewTest, TheNoticeStandsBeforeTheFirstInterstitialOnly) {
    // With both limits at 4, the win on level 3 brings neither notice nor ad, the win on 4 brings
    // the notice and then the ad, and the win on 5 goes straight to the ad. Three plain claims
    // make 120 coins.
    Start(3, "remote level_show_ad_incoming_1 4\n remote level_show_inter 4\n remote ads_interval 0");
    Run("solve\n press WinView.OnClickNextLevel\n until playing");
    Run("solve\n press WinView.OnClickNextLevel\n until IncomingAdsView\n wait 4");
    // The interstitial waits for the notice to be closed, however long it stands.
    EXPECT_THAT(AdsShown(), IsEmpty());

    Run("press IncomingAdsView.OnClickClose\n until playing");
    EXPECT_THAT(AdsShown(), ElementsAre("finish_level_win"));
    EXPECT_THAT(Reports("popup_status", {"popup_name", "trigger_button"}), Contains("incoming_ads_view/comfirm"));

    Run("solve\n press WinView.OnClickNextLevel\n until playing");
    EXPECT_EQ(AdsShown().size(), 2U);
    EXPECT_EQ(UserData::Coin(), 120);
}

/// How long after the notice has come up "Got it" is pressed.
class NoticeTest : public WinViewTest, public testing::WithParamInterface<double> {};

TEST_P(NoticeTest, GotItIsTakenAtOnceAndTheNextLevelWaitsForIt) {
    Start(10, "remote ads_interval 0");
    Run(fmt::format("solve\n press WinView.OnClickNextLevel\n until IncomingAdsView\n wait {}", GetParam()));
    EXPECT_FALSE(State()["playing"]);
    // The level number moves on only after the notice is closed; until then the player is still on
    // the level just won.
    EXPECT_EQ(UserData::CurrentLevel(), 10);

    Run("press IncomingAdsView.OnClickClose\n wait 0.5");
    EXPECT_FALSE(Manager().IsPopupShowing<IncomingAdsView>());
    EXPECT_THAT(AdsShown(), ElementsAre("finish_level_win"));
    Run("until playing");
    EXPECT_THAT(Open(), IsEmpty());
    EXPECT_EQ(UserData::CurrentLevel(), 11);
    EXPECT_EQ(UserData::Coin(), 40);
}

// The waits run from a press as soon as the notice is up to one long after it, since what goes on
// behind the notice must not change the outcome.
INSTANTIATE_TEST_SUITE_P(Moments, NoticeTest, testing::Values(0.0, 1.2, 2.0, 5.0));

TEST_F(WinViewTest, GotItPressedAsTheNoticePopsInIsTakenOnce) {
    Start(10, "remote ads_interval 0");
    Run("solve\n press WinView.OnClickNextLevel");
    ASSERT_TRUE(Game().RunUntil([] { return Manager().IsPopupShowing<IncomingAdsView>(); }, 5));
    const Popup& notice = *Manager().GetPopup<IncomingAdsView>();
    ASSERT_TRUE(PressWhilePoppingIn("IncomingAdsView.OnClickClose", notice));
    // The early press may be taken or refused. It is repeated only if the button is still there,
    // so the notice is closed once in both cases.
    if (OffersButton("IncomingAdsView.OnClickClose")) Run("press IncomingAdsView.OnClickClose");

    Run("until playing");
    EXPECT_THAT(AdsShown(), ElementsAre("finish_level_win"));
    EXPECT_EQ(Sent("claim_gold_normal_level_10"), 1);
    EXPECT_THAT(Reports("popup_status", {"popup_name", "trigger_button"}), Contains("incoming_ads_view/comfirm"));
    EXPECT_EQ(UserData::CurrentLevel(), 11);
    EXPECT_EQ(UserData::Coin(), 40);
}

TEST_F(WinViewTest, APlayerWithoutAdsGetsNoNotice) {
    // With the limit at 1 the notice would be due at level 5, so its absence comes from IsNoAds.
    // No step closes a notice here.
    Start(EASY_LEVEL, "remote level_show_ad_incoming_1 1\n set IsNoAds 1");
    Run("solve\n press WinView.OnClickNextLevel\n until playing");
    EXPECT_FALSE(UserData::CheckUniqueKey("IsShowInComingAds"));
}

TEST_F(WinViewTest, CoinsClaimedJustBeforeTheGameClosesArePaidOnceAtTheNextLaunch) {
    Start(EASY_LEVEL);
    // Stops when the amount is on screen but not yet added, as the 0 below confirms.
    Run("solve\n press WinView.OnClickClaimReward\n until \"+80\"");
    EXPECT_EQ(UserData::Coin(), 0);
    // The first launch pays the claim that was left open; the second would show up a payment made
    // twice.
    Run("launch\n wait 5\n launch\n wait 5");
    EXPECT_EQ(UserData::Coin(), 80);
    EXPECT_EQ(UserData::CurrentLevel(), EASY_LEVEL + 1);
    EXPECT_THAT(CoinReports("resource_earn"), ElementsAre("80/finish_level/finish_level_win/watch_ads"));
}

TEST_F(WinViewTest, AWinLeftUnclaimedIsPaidAtTheNextLaunch) {
    struct Case {
        const char* name;
        const char* beforeQuitting;
        int paid;
        const char* reason;
    };
    // The rows quit at ever later moments of the win. An unclaimed win pays the plain 40, and one
    // already doubled keeps its 80 and its reason. The last row is paid before the quit, so there
    // the launches must add nothing.
    const Case cases[] = {
        {"in the frame of the win", "", 40, "reward"},
        {"while the popup comes up", "wait 0.1", 40, "reward"},
        {"with the popup up", "until WinView", 40, "reward"},
        {"once an ad has doubled it", "until WinView\n press WinView.OnClickClaimReward\n until \"+80\"", 80,
         "watch_ads"},
        {"once it is paid", "until WinView\n press WinView.OnClickNextLevel\n until playing", 40, "reward"},
    };
    for (const Case& leaving : cases) {
        SCOPED_TRACE(leaving.name);
        Start(EASY_LEVEL, "remote direct_to_gameplay_min_level 9999");
        // Start puts the coins back to 0 for each row, but the reports pile up across the rows.
        // This count marks where the current row's reports begin.
        const auto earnedBefore = CoinReports("resource_earn").size();
        GameController::Instance()->WinGame();
        Run(leaving.beforeQuitting);
        // Two launches again: one to pay what is owed, one to show that it is not paid twice.
        Run("launch\n wait 3\n launch\n wait 3");
        EXPECT_EQ(UserData::Coin(), leaving.paid);
        EXPECT_EQ(UserData::UnlockedLevel(), EASY_LEVEL + 1);
        const std::vector<std::string> earned = CoinReports("resource_earn");
        // Expects exactly one report for this row, whether the coins were paid before the quit or
        // after it.
        EXPECT_THAT(std::vector(earned.begin() + static_cast<std::ptrdiff_t>(earnedBefore), earned.end()),
                    ElementsAre(fmt::format("{}/finish_level/finish_level_win/{}", leaving.paid, leaving.reason)));
    }
}

TEST_F(WinViewTest, AGameKilledOverTheWinPopupPaysTheWinAtTheNextLaunch) {
    // The child and this process share nothing but the files in this folder, so what the later
    // launch finds must have been written there.
    const TemporaryFolder data;
    options.dataFolder = data.Path();
    ChildProcess killed([this] {
        Start(EASY_LEVEL, "set Coin 100");
        GameController::Instance()->WinGame();
        Run("until WinView");
        // SIGKILL cannot be caught, so no destructor or quit handler gets to save. The win has to
        // be on disk by the time the popup is up.
        std::raise(SIGKILL);
    });
    ASSERT_EQ(killed.Outcome(), ChildProcess::KILLED);

    Run("remote direct_to_gameplay_min_level 9999\n launch\n until playing");
    // The 100 coins set in the child plus the plain reward of 40.
    EXPECT_EQ(UserData::Coin(), 140);
    EXPECT_EQ(UserData::CurrentLevel(), EASY_LEVEL + 1);
}

TEST_F(WinViewTest, TheShopOpenedAsTheNextLevelLoadsCanStillBeClosed) {
    Start(EASY_LEVEL);
    Run("solve\n press WinView.OnClickNextLevel");
    constexpr int FRAMES_TO_LOAD = 90;
    constexpr int FRAMES_OF_A_PRESS = 2;
    // Runs 90 - 2 = 88 frames, so that the two frames of the shop press straddle the start of the
    // load.
    Game().RunFrames(FRAMES_TO_LOAD - FRAMES_OF_A_PRESS);
    // This check and the one after the press guard the frame counts. If the claim's timing
    // changes, the test fails here instead of passing without having met the moment it is about.
    ASSERT_EQ(UserData::CurrentLevel(), EASY_LEVEL);
    Run("press UIManager.CallShowShopByCoinBtn");
    ASSERT_EQ(UserData::CurrentLevel(), EASY_LEVEL + 1) << "the next level's load began during the press";

    Run("until ShopView\n press ShopView.OnClickClose\n until playing");
    EXPECT_EQ(UserData::Coin(), 40);
}

TEST_F(WinViewTest, AWinClosesTheSettingsAndRefusesTheCoinsPopup) {
    Start(EASY_LEVEL);
    // The settings are open when the win comes. The win has to close them and let time run at 1
    // again, and the coins popup asked for afterwards must not open over WinView.
    Manager().ShowGameplaySettingPopup();
    GameController::Instance()->WinGame();
    Run("wait 1");
    Manager().ShowBuyCoinPopup();
    EXPECT_THAT(Open(), ElementsAre("WinView"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(WinViewTest, PreviewsWhatTheNextLevelIntroduces) {
    // The win on 21 announces what level 22 brings, with a name and a picture. The win on 22 has
    // nothing to announce, so the name is gone and the text "22" is looked for instead.
    Start(21, "remote enable_alt_obstacle true");
    GameController::Instance()->WinGame();
    Run("until WinView");
    EXPECT_TRUE(Game().Shows("Frozen piglet"));
    EXPECT_TRUE(ShowsPicture("ui/preview_amber"));

    Run("press WinView.OnClickClaimReward\n until playing");
    GameController::Instance()->WinGame();
    Run("until WinView");
    EXPECT_FALSE(Game().Shows("Frozen piglet"));
    EXPECT_THAT(Game().Texts(), Contains("22"));
}

}  // namespace
}  // namespace tindrel
