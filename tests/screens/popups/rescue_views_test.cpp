/*
 * Covers the popups that offer a way on when the slots run out or the board is stuck.
 * RunOutOfSpace brings a test to NoSpaceView, from where coins or a watched ad add a slot and
 * resume the level, while refusing leads to LoseView. The outcome is read from the deck's size,
 * the coins and the reported events.
 */
#include "screens/popups/rescue_views.h"

#include "foundation/event_manager.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"
#include "screens/popups/popup_fixture.h"

namespace tindrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class RescueViewTest : public PopupFixture {
protected:
    // Stops at the offer of a rescue, where Lose() in the lives tests goes on to refuse it.
    void RunOutOfSpace(std::string_view arrange) {
        Start(HARD_LEVEL, arrange);
        Run("misplay\n until NoSpaceView");
    }

    // The deck has four slots to begin with and five after a rescue.
    std::size_t Slots() { return State()["deck"].size(); }
};

TEST_F(RescueViewTest, CoinsBuyAFifthSlotAndTheNextLossIsFinal) {
    RunOutOfSpace("set Coin 900");
    // The coins cover one purchase at 900. The second finger must neither buy again nor open the
    // shop.
    PressTogether({"NoSpaceView.OnUseCoinClick", "NoSpaceView.OnUseCoinClick"});
    Run("until playing");
    EXPECT_EQ(UserData::Coin(), 0);
    EXPECT_EQ(Slots(), 5U);
    EXPECT_THAT(CoinReports("resource_spend"), ElementsAre(MatchesRegex("900/in_level/in_level_[0-9]+/buy_spaces")));
    EXPECT_EQ(Sent("out_of_space_level_20") + Sent("get_space_level_20"), 2);

    // The rescue is used up, so this loss skips NoSpaceView. Its report ends in 1 for the revive,
    // against 0 for a loss without one.
    Run("misplay");
    EXPECT_THAT(Open(), ElementsAre("LoseView"));
    EXPECT_THAT(LevelEnds(), ElementsAre("hard/lose/no_more_spaces/1"));
}

TEST_F(RescueViewTest, OneCoinShortLeadsThroughTheShopAndBack) {
    RunOutOfSpace("set Coin 899");
    Run("press NoSpaceView.OnUseCoinClick\n until \"Not enough golds!\"\n until ShopView");
    Run("press ShopView.OnClickClose\n wait 1");
    EXPECT_THAT(Open(), ElementsAre("NoSpaceView"));
    EXPECT_EQ(UserData::Coin(), 899);
    // Back from the shop, the level still waits for a decision, yet time runs at its normal scale,
    // unlike under the popups that hold a level.
    EXPECT_EQ(State()["playing"], false);
    EXPECT_EQ(State()["timeScale"], 1);
}

TEST_F(RescueViewTest, AnAdRescuesOnlyWhenWatchedAndIsNotAlsoPaidFor) {
    RunOutOfSpace("set Coin 900\n ads fail");
    // One ad fails and the next is skipped before its end. Neither gives a slot, and the popup
    // stays usable after both.
    Run("press NoSpaceView.OnAdClick\n wait 2\n ads skip\n press NoSpaceView.OnAdClick\n wait 2");
    EXPECT_EQ(Slots(), 4U);
    EXPECT_EQ(Sent("get_space_level_20"), 0);

    Run("ads fill");
    // The ad's finger comes first in the list and wins; the coins must stay at 900 and the level
    // must not be given up.
    PressTogether({"NoSpaceView.OnAdClick", "NoSpaceView.OnUseCoinClick", "NoSpaceView.OnGiveUpClick"});
    Run("until playing");
    EXPECT_EQ(Slots(), 5U);
    EXPECT_EQ(UserData::Coin(), 900);
    EXPECT_EQ(LoadedLevel()->ReviveCount(), 1);
    // Skipped showings are listed as well, so just the last entry is compared.
    EXPECT_EQ(AdsShown().back(), "revive_no_space");
    EXPECT_EQ(Sent("get_space_level_20"), 1);
}

TEST_F(RescueViewTest, WhileTheBoardIsLookedAtNothingElseWorks) {
    RunOutOfSpace("set Coin 900");
    NoSpaceView& view = *Manager().GetPopup<NoSpaceView>();
    // Scheduled before the hold begins, because Run returns only when its steps are done. It fires
    // halfway through the one-second hold and calls the handlers directly, so that they have to
    // refuse by themselves.
    view.After(RealSeconds(0.5), [&] {
        EXPECT_FALSE(Game().Shows("Out of space!"));
        view.OnClickClose();
        view.OnUseCoinClick();
    });
    Run("hold NoSpaceView.OnHoldView 1\n wait 0.5");
    EXPECT_TRUE(Game().Shows("Out of space!"));
    EXPECT_EQ(UserData::Coin(), 900);

    // Closing the popup counts as giving up, so it leads on to the loss.
    Run("press NoSpaceView.OnClickClose\n until LoseView");
    EXPECT_THAT(Open(), ElementsAre("LoseView"));
}

TEST_F(RescueViewTest, RemoteValuesTakeAwayTheAdAndTheLook) {
    RunOutOfSpace("remote reward_in_no_space false\n remote see_the_board false");
    EXPECT_FALSE(OffersButton("NoSpaceView.OnAdClick"));
    EXPECT_FALSE(OffersButton("NoSpaceView.OnHoldView"));
    EXPECT_TRUE(OffersButton("NoSpaceView.OnUseCoinClick"));
}

TEST_F(RescueViewTest, AStuckBoardIsGivenOneFreeTurn) {
    Start(EASY_LEVEL, "set Coin 1000");
    std::vector<GridElement*> turns;
    // Records what the purchase sends out. The free turn arrives as a shooter choice with a null
    // element, so subscribers to this event have to accept null.
    EventManager::OnShooterChoice->Subscribe(LoadedLevel(), [&turns](GridElement* tapped) { turns.push_back(tapped); });
    // Reports the board as stuck without playing it into that state.
    LoadedLevel()->OnStuck();
    Run("until UnstuckGridView\n press UnstuckGridView.OnUseCoinClick\n until playing");
    EXPECT_THAT(turns, ElementsAre(nullptr));
    EXPECT_THAT(CoinReports("resource_spend"), ElementsAre("900/in_level/in_level_0/buy_zip"));
    EXPECT_EQ(Sent("stuck_grid_level_5") + Sent("unstuck_grid_level_5"), 2);
    EXPECT_THAT(loggedErrors, IsEmpty());
}

}  // namespace
}  // namespace tindrel
