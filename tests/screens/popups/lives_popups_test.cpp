/*
 * Plays through the popups that take, sell and give back lives on a running game, then checks
 * lives, coins, reported events and open popups. Many tests enter the hard level through Start,
 * lose it by bad play and branch from LoseView: to a retry, to home, or to GetMoreLivesView when
 * no life is left. Others begin at home, where the play button or the top bar leads to
 * BuyHeartView. Script steps run in order and an `until` waits for its state, so a press relies on
 * the steps before it.
 */
#include "engine/ui/image.h"
#include "screens/popups/lose_view.h"
#include "screens/popups/popup_fixture.h"

namespace tindrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LivesPopupsTest : public PopupFixture {
protected:
    // Counts on a level that has not been rescued yet. After a rescue a loss goes straight to
    // LoseView, and there would be no NoSpaceView to give up on.
    void Lose() { Run("misplay\n press NoSpaceView.OnGiveUpClick\n until LoseView"); }

    // The zero replaces the three lives that Start sets, because Start runs its `arrange` after
    // its own values and before the launch.
    void RetryWithNoLife(std::string_view arrange) {
        Start(HARD_LEVEL, fmt::format("set userLives 0\n{}", arrange));
        Lose();
        Run("press LoseView.OnTryAgainClick\n until GetMoreLivesView");
    }

    // Does not go through Start, which waits for a level to be playing; this launch has to end at
    // home. `arrange` follows the default values, so it can override them.
    void StartAtHome(std::string_view arrange) {
        Run(fmt::format("set SessionCount 3\n set CurrentLevel 5\n set UnlockLevel 5\n{}\n launch\n until home",
                        arrange));
    }

    /// Leaves out the one on the retry button.
    static std::ptrdiff_t HeartsOnLoseView() {
        // Searches the whole popup, so with three lives it finds four heart pictures and returns
        // 3. LoseView must already be there, since the result of GetPopup is used at once.
        const auto images = Manager().GetPopup<LoseView>()->Self().GetAllInChildren<Image>();
        return std::ranges::count(images, Picture("ui/heart"), &Image::GetPicture) - 1;
    }
};

TEST_F(LivesPopupsTest, ARetryCostsOneLifeAndGoingHomeNone) {
    Start(HARD_LEVEL);
    // Taken before the loss as a baseline. The same count after the retry shows that neither
    // LoseView nor the reloaded level left a timer listener behind.
    const std::size_t timerListeners = LivesManager::Instance()->OnUpdateTime.ListenerCount();
    Lose();
    EXPECT_EQ(HeartsOnLoseView(), 3);
    // Two fingers on the retry and one on home make three requests in one frame. Just one retry
    // may come of them, so the lives go from 3 to 2.
    PressTogether({"LoseView.OnTryAgainClick", "LoseView.OnTryAgainClick", "LoseView.OnHomeClick"});
    Run("until playing");
    EXPECT_EQ(LivesManager::Lives(), 2);
    // One start from the launch and one from the retry; a second accepted press would make it
    // three.
    EXPECT_EQ(Sent("start_level_20"), 2);
    EXPECT_EQ(LivesManager::Instance()->OnUpdateTime.ListenerCount(), timerListeners);

    Lose();
    // The life spent on the retry comes back while LoseView is open, and the hearts already on
    // screen have to follow from two to three.
    Run("clock 1800\n wait 1");
    EXPECT_EQ(HeartsOnLoseView(), 3);
    Run("press LoseView.OnHomeClick\n until home");
    EXPECT_EQ(LivesManager::Lives(), 3);
    EXPECT_TRUE(OffersButton("UIManager.ShowBuyHeartView"));
    EXPECT_THAT(LevelEnds(), ElementsAre("hard/lose/no_more_spaces/0", "hard/lose/no_more_spaces/0"));
    EXPECT_EQ(Sent("lose_level_20"), 2);
    EXPECT_EQ(Sent("out_of_heart_level_20"), 0);
}

TEST_F(LivesPopupsTest, APressWhileThePopupPopsInIsNeitherTakenNorReported) {
    // The steps of Lose() are written out here because the press under test must fall after the
    // popup is shown and before IsAllowClick turns true.
    Start(HARD_LEVEL);
    Run("misplay\n press NoSpaceView.OnGiveUpClick");
    ASSERT_TRUE(Game().RunUntil([] { return Manager().IsPopupShowing<LoseView>(); }, 5));
    ASSERT_TRUE(PressWhilePoppingIn("LoseView.OnTryAgainClick", *Manager().GetPopup<LoseView>()));
    Run("wait 2");
    EXPECT_THAT(Open(), ElementsAre("LoseView"));
    EXPECT_EQ(LivesManager::Lives(), 3);

    Run("press LoseView.OnTryAgainClick\n until playing");
    EXPECT_EQ(LivesManager::Lives(), 2);
    // Counts the later, accepted press alone, so the early one left no trace in the reports
    // either.
    EXPECT_EQ(std::ranges::count(Reports("popup_status", {"popup_name", "trigger_type"}), "lose_view/click"), 1);
}

TEST_F(LivesPopupsTest, WithInfiniteLivesARetryIsFree) {
    Start(HARD_LEVEL);
    LivesManager::Instance()->AddInfinityTime(1);
    Lose();
    Run("press LoseView.OnTryAgainClick\n until playing");
    // Start gave three lives, so 5 is the full count that comes with infinite time, with nothing
    // taken off for the retry.
    EXPECT_EQ(LivesManager::Lives(), 5);
}

TEST_F(LivesPopupsTest, OutOfLivesCoinsRefillAndOneIsSpentOnTheRetry) {
    RetryWithNoLife("set Coin 700");
    EXPECT_EQ(Sent("out_of_heart_level_20"), 1);
    // 700 coins do not cover the refill, so the press leads to the shop, whose video adds the
    // missing 200. GetMoreLivesView outlasts the shop and takes the refill press again.
    Run("press GetMoreLivesView.OnRefillClick\n until ShopView\n wait 1\n press ShopView.OnClickClaimVideoCoin\n wait "
        "5");
    Run("press ShopView.OnClickClose\n wait 1\n press GetMoreLivesView.OnRefillClick\n until playing");
    EXPECT_EQ(UserData::Coin(), 0);
    // The refill lifts the lives from 0 to 5 and the retry takes one.
    EXPECT_EQ(LivesManager::Lives(), 4);
    EXPECT_THAT(CoinReports("resource_spend"), ElementsAre("900/finish_level /finish_level_lose/buy_lives"));
    EXPECT_EQ(Sent("get_heart_gold_level_20"), 1);
}

TEST_F(LivesPopupsTest, OutOfLivesAnAdEarnsOneTryAndClosingLeadsHome) {
    RetryWithNoLife("");
    Run("press GetMoreLivesView.OnGetMoreClick\n until playing");
    // The ad pays for this one try and leaves the count at zero, which is why the next loss leads
    // to GetMoreLivesView again.
    EXPECT_EQ(LivesManager::Lives(), 0);
    EXPECT_THAT(AdsShown(), ElementsAre("refill_heart"));
    EXPECT_EQ(Sent("get_heart_ad_level_20"), 1);

    Lose();
    Run("press LoseView.OnTryAgainClick\n until GetMoreLivesView\n press GetMoreLivesView.OnClickClose\n until home");
    EXPECT_THAT(Open(), IsEmpty());
}

TEST_F(LivesPopupsTest, APopupThatALossCameOverDoesNotFollowThePlayerHome) {
    Start(EASY_LEVEL);
    // The settings are open when the loss comes, so going home from LoseView has to clear away two
    // popups. Popups over a level can stop its time, hence the check of the time scale.
    Manager().ShowGameplaySettingPopup();
    Manager().ShowLoseGameView();
    Run("until LoseView\n press LoseView.OnHomeClick\n until home");
    EXPECT_THAT(Open(), IsEmpty());
    EXPECT_EQ(State()["timeScale"], 1);
}

TEST_F(LivesPopupsTest, FromThePlayButtonTheNewLifeStartsTheLevel) {
    StartAtHome("set userLives 0\n set Coin 900");
    Run("press HomeUI.OnPlayClick\n until BuyHeartView\n press BuyHeartView.OnBuyHeartClick\n until playing");
    EXPECT_EQ(LivesManager::Lives(), 4);
    EXPECT_THAT(CoinReports("resource_spend"), ElementsAre("900/home/home_play_btn/buy_lives"));
}

TEST_F(LivesPopupsTest, OnlyALifeSpentOnALevelThatWillNotLoadComesBack) {
    // A lone brace does not parse as JSON, so these levels cannot load. breakFrom(20) spoils
    // Level20, Level21 and Level22. It has to run after Start, which needs its own level intact.
    const auto breakFrom = [this](int level) {
        for (int next = level; next < level + 3; ++next) assets.Write(fmt::format("levels/Level{:02}.json", next), "{");
    };
    Start(HARD_LEVEL);
    Lose();
    breakFrom(HARD_LEVEL);
    Run("press LoseView.OnTryAgainClick\n until home");
    EXPECT_EQ(LivesManager::Lives(), 3) << "a retry";

    Start(EASY_LEVEL, "set userLives 2\n remote direct_to_gameplay_min_level 99");
    breakFrom(EASY_LEVEL + 1);
    Run("solve\n press WinView.OnClickNextLevel\n until home\n wait 2");
    // Going on after a win takes no life, so none may be handed back: a 3 here would be a life
    // from nowhere.
    EXPECT_EQ(LivesManager::Lives(), 2) << "the level after a win";

    // Takes the last two lives, so that the play button leads to BuyHeartView.
    LivesManager::UpdateLives(-2, "", "");
    UserData::SetCoin(900);
    Run("press HomeUI.OnPlayClick\n until BuyHeartView\n press BuyHeartView.OnBuyHeartClick\n"
        "until \"Level could not be loaded\"\n until home");
    // The purchase fills 0 up to 5. Had the level loaded, one life would be spent and 4 left.
    EXPECT_EQ(LivesManager::Lives(), 5) << "lives bought to play";
}

TEST_F(LivesPopupsTest, FromTheTopBarLivesAreToppedUpButNeverPastFull) {
    StartAtHome("set userLives 4\n set Coin 900");
    const std::string open = "press UIManager.ShowBuyHeartView\n until BuyHeartView\n";
    // The free life makes 5 of 4. Unlike a life obtained through the play button, it starts no
    // level.
    Run(open + "press BuyHeartView.OnGetFreeClick\n wait 5");
    EXPECT_EQ(LivesManager::Lives(), 5);
    EXPECT_EQ(State()["scene"], "HOME");

    Run(open +
        "press BuyHeartView.OnBuyHeartClick\n until \"You have full lives!\"\n press BuyHeartView.OnGetFreeClick");
    // With full lives both offers are refused: the 900 coins stay, and the one ad is that of the
    // first visit.
    EXPECT_EQ(UserData::Coin(), 900);
    EXPECT_EQ(AdsShown().size(), 1U);

    // One coin short of the price of 900. The lives are still full, yet the press leads to the
    // shop.
    UserData::SetCoin(899);
    Run("press BuyHeartView.OnBuyHeartClick\n wait 2");
    // At home the shop does not count among the open popups: the list is empty although the shop's
    // button is on offer.
    EXPECT_THAT(Open(), IsEmpty());
    EXPECT_TRUE(OffersButton("ShopView.OnClickClaimVideoCoin"));
}

/// A button of the level that opens the popup, and the popup.
class HoldTest : public LivesPopupsTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(HoldTest, OverALevelThePopupHoldsIt) {
    const auto [button, popup] = GetParam();
    Start(HARD_LEVEL);
    // The taps set the board in motion. Without them an unchanged deck would prove nothing, as it
    // might simply have been idle; the last check shows that it moves once the popup closes.
    Run(fmt::format("cell 0 0\n cell 0 1\n cell 0 3\n cell 0 4\n wait 1\n press {}\n until {}", button, popup));
    const auto held = State();
    Run("wait 60");
    EXPECT_EQ(State()["deck"], held["deck"]);
    EXPECT_EQ(State()["timeScale"], 0);
    EXPECT_THAT(Open(), ElementsAre(popup));

    Run(fmt::format("press {}.OnClickClose\n wait 1", popup));
    EXPECT_EQ(State()["timeScale"], 1);
    EXPECT_NE(State()["deck"], held["deck"]);
}

// The second string serves both as the popup's expected name and as the prefix of its
// OnClickClose, so a new pair needs a popup with that handler.
INSTANTIATE_TEST_SUITE_P(LivesAndCoins, HoldTest,
                         testing::Values(std::pair("GameUI.OnClickHeartView", "BuyHeartView"),
                                         std::pair("UIManager.ShowBuyCoinPopup", "BuyCoinView")));

TEST_F(LivesPopupsTest, ARestartWithNoLifeLeavesTheLevelHeld) {
    Start(HARD_LEVEL, "set userLives 0");
    Run("cell 0 0\n cell 0 1\n cell 0 3\n cell 0 4\n wait 1\n press GameUI.OnSettingClick\n until SettingGameplayView");
    Run("press SettingGameplayView.OnRestartClick\n until RestartView\n press RestartView.OnConfirmClick");
    Run("until GetMoreLivesView\n wait 5");
    EXPECT_EQ(State()["timeScale"], 0);
    EXPECT_THAT(Open(), ElementsAre("GetMoreLivesView"));

    // The shop over it gives no time back when it closes.
    Run("press GetMoreLivesView.OnRefillClick\n until ShopView\n press ShopView.OnClickClose\n wait 5");
    EXPECT_EQ(State()["timeScale"], 0);
    Run("press GetMoreLivesView.OnClickClose\n until home");
    EXPECT_EQ(State()["timeScale"], 1);
    // Confirming the restart already ends the level as a replay. Going home afterwards must not
    // report a second end.
    EXPECT_THAT(LevelEnds(), ElementsAre("hard/lose/replay/0"));
}

TEST_F(LivesPopupsTest, FreeCoinsArePaidOnceAndThenMakeThePlayerWait) {
    Start(EASY_LEVEL);
    const std::string open = "press UIManager.ShowBuyCoinPopup\n until BuyCoinView\n";
    Run(open);
    PressTogether({"BuyCoinView.OnGetFree", "BuyCoinView.OnGetFree"});
    Run("until playing");
    EXPECT_EQ(UserData::Coin(), 200);
    EXPECT_THAT(CoinReports("resource_earn"), ElementsAre("200/in_level/in_level_0/watch_ads"));
    EXPECT_EQ(Sent("get_gold_200_level_5"), 1);

    // Part of the wait is still left after the clock step. The refused press shows the rest in
    // minutes and plays no ad, so the list keeps its single entry.
    Run("clock 630\n" + open + "press BuyCoinView.OnGetFree\n until \"Please wait 04 Minutes!\"");
    EXPECT_THAT(AdsShown(), ElementsAre("buy_coin"));
}

}  // namespace
}  // namespace tindrel
