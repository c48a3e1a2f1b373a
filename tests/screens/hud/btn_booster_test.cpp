// The booster buttons and their offer, by real presses.

#include "screens/hud/btn_booster.h"

#include "engine/core/input.h"
#include "engine/scene/catalogue.h"
#include "engine/ui/image.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"
#include "screens/framework/ui_manager.h"
#include "screens/hud/game_ui.h"
#include "screens/hud/hud_fixture.h"
#include "screens/hud/item_reward.h"

namespace tindrel {
namespace {

using enum Configs::BOOSTER_TYPE;
using testing::ElementsAre;
using testing::IsEmpty;

class BoosterTest : public HudFixture {
protected:
    // Judges by pictures alone: one image under the button whose picture name ends in "_off" makes
    // it look unusable. That says nothing about presses, as a button with no stock looks off and
    // still opens the offer. The button is found by the enum's value, so the order of
    // BoosterButtons has to match the enum.
    static bool LooksUsable(BOOSTER_TYPE type) {
        Node& button = GameUI::Instance()->BoosterButtons()[static_cast<int>(type)]->Self();
        const auto isOff = [](const Image* image) { return image->GetPicture().Name().ends_with("_off"); };
        return std::ranges::none_of(button.GetAllInChildren<Image>(), isOff);
    }

    /// The values of those parameters in each event of that name, as "a b c".
    std::vector<std::string> Reports(std::string_view event, std::initializer_list<const char*> keys) {
        std::vector<std::string> reports;
        for (const Record& record : Events(event)) {
            const auto params = record.ToJson()["params"];
            std::vector<std::string> values;
            for (const char* key : keys) {
                // Strings are taken as they are, because dump would put quotes around them. Other
                // values go through dump, so the number 3 becomes "3" and a JSON null becomes
                // "null". The params are const, so a key that is asked for must be present.
                values.push_back(params[key].is_string() ? params[key].get<std::string>() : params[key].dump());
            }
            reports.push_back(fmt::format("{}", fmt::join(values, " ")));
        }
        return reports;
    }

    // One line per event in a fixed order, so spending one slot booster reads "slot 1 in_level_0
    // use_booster".
    std::vector<std::string> Resources(std::string_view event) {
        return Reports(event, {"resource_name", "resource_amount", "placement_detail", "reason"});
    }

    /// Each is pressed and let go, one after the other, all in one frame.
    void PressInOneFrame(std::initializer_list<std::string_view> buttons) {
        using enum PointerEvent::Kind;
        for (const std::string_view button : buttons) {
            // The places are looked up before any frame runs, so a later button is found where it
            // stood before the first press took effect.
            const Vec2 place = Game().ButtonPlace(button);
            for (const PointerEvent::Kind kind : {DOWN, UP}) Input::Get().Post({.kind = kind, .position = place});
        }
        Game().RunFrames();
    }

    void PressTwiceInOneFrame(std::string_view button) { PressInOneFrame({button, button}); }

    void OpenOffer(BOOSTER_TYPE type, std::string_view arrange) {
        // With a stock of zero the press opens the offer instead of using the booster. The arrange
        // lines come after the stock line, and the view is up when this returns.
        Start(fmt::format("set BOOSTER_{}_COUNT 0\n {}", ToString(type), arrange));
        Press(type);
        Run("until GetView");
    }
};

TEST_F(BoosterTest, ALockedButtonOnlyTellsItsLevel) {
    // The empty stock matters: an unlocked button would open the offer here, so the empty popup
    // list shows that the lock is checked first.
    Start("set BOOSTER_MOVE_COUNT 0", 12);
    EXPECT_TRUE(ShowsLabel("Level 13"));
    EXPECT_FALSE(ShowsLabel("Level 7"));
    Press(MOVE);
    EXPECT_TRUE(ShowsLabel("Unlock at level 13"));
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(BoosterTest, TheSlotBoosterAddsOneSlotHoweverOftenItIsPressed) {
    Start();
    // Only the first press counts: the deck grows from four slots to five and one booster is
    // spent. The second press finds the deck at its maximum and only shows the message, and the
    // button then looks off although one booster is left.
    PressTwiceInOneFrame("BtnBooster.OnClickBooster#0");
    EXPECT_EQ(State()["deck"].size(), 5u);
    EXPECT_EQ(Stock(SLOT), "1");
    EXPECT_TRUE(ShowsLabel("Maximum deck reached!"));
    EXPECT_FALSE(LooksUsable(SLOT));
    EXPECT_EQ(LoadedLevel()->BoosterCount(), 1);
    EXPECT_THAT(Resources("resource_spend"), ElementsAre("slot 1 in_level_0 use_booster"));
}

TEST_F(BoosterTest, TheSlotBoosterWaitsForAJumpToEnd) {
    Start();
    // Without a settle the shooter from the front row is still on its way to the deck, so the
    // press right after it must add no slot and spend nothing.
    Run("cell 0 4");
    Press(SLOT);
    EXPECT_EQ(State()["deck"].size(), 4u);
    Run("settle");
    Press(SLOT);
    EXPECT_EQ(State()["deck"].size(), 5u);
}

TEST_F(BoosterTest, AnArmedBoosterSilencesTheScreenUntilItIsPressedAgain) {
    Start("set userLives 3");
    Press(MOVE);
    Run("wait 1");
    EXPECT_TRUE(ShowsLabel("Free Pick"));
    Press(SLOT);
    Run("press GameUI.OnSettingClick\n press GameUI.OnClickHeartView\n press UIManager.CallShowShopByCoinBtn");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(State()["deck"].size(), 4u);

    Press(MOVE);
    // Cell 1 0 is the sky blue shooter behind the red one, which a plain tap cannot send. The
    // first deck slot staying empty shows that the second press on the button disarmed the
    // booster, and no spend is reported because it was never used.
    Run("wait 1\n cell 1 0");
    EXPECT_FALSE(ShowsLabel("Free Pick"));
    EXPECT_EQ(State()["deck"][0], nullptr);
    EXPECT_THAT(Events("resource_spend"), IsEmpty());
    // The same press that was ignored while the booster was armed works again.
    Run("press GameUI.OnSettingClick");
    EXPECT_THAT(Popups(), ElementsAre("SettingGameplayView"));
}

TEST_F(BoosterTest, TheMoveBoosterIsSpentByTheTapThatUsesIt) {
    Start();
    // Both cells are in the second row, behind red and green, so each tap needs the booster. Two
    // uses bring the stock to 0, and arming alone costs nothing.
    for (const char* tap : {"cell 1 0", "cell 1 1"}) {
        EXPECT_TRUE(LooksUsable(MOVE));
        Press(MOVE);
        Run(tap);
        EXPECT_EQ(BtnBooster::BoosterInUse(), nullptr);
    }
    EXPECT_EQ(Stock(MOVE), "0");
    EXPECT_EQ(Events("use_move_level_50").size(), 2u);
    EXPECT_FALSE(LooksUsable(MOVE));
}

TEST_F(BoosterTest, ABoosterWithNothingToActOnSaysSoAndStaysIdle) {
    Start();
    Press(SUPER);
    EXPECT_TRUE(ShowsLabel("No shooters in deck to upgrade!"));
    // Once red and green have left, both sky blue shooters stand free and the other three columns
    // have nobody behind the front row, so there is no blocked shooter for the move booster.
    Run("cell 0 0\n cell 0 1\n wait 1");
    Press(MOVE);
    EXPECT_TRUE(ShowsLabel("No movable shooters available!"));
    EXPECT_EQ(BtnBooster::BoosterInUse(), nullptr);
}

TEST_F(BoosterTest, TheSuperShotEmptiesADeckShooterAndKeepsTheButtonsQuietMeanwhile) {
    Start();
    EXPECT_FALSE(LooksUsable(SUPER));
    Run("cell 0 4\n settle");
    EXPECT_TRUE(LooksUsable(SUPER));
    Press(SUPER);
    // The settings press and the slot booster press below both fall while the shot is running. No
    // popup, a deck of four slots rather than five, and a single spend event show that both were
    // ignored.
    Run("slot 0\n press GameUI.OnSettingClick");
    Press(SLOT);
    Run("settle");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(State()["deck"], nlohmann::json::parse("[null, null, null, null]"));
    EXPECT_THAT(Resources("resource_spend"), ElementsAre("super 1 in_level_0 use_booster"));
}

TEST_F(BoosterTest, NoBoosterIsSpentOnALevelThatIsWon) {
    Start();
    // Plays the solution of the fixture's level in its own order, then waits until no shooter is
    // left, so the press falls after the level is decided.
    Run("cell 0 0\n cell 1 0\n cell 1 1\n settle\n cell 0 1\n settle\n cell 0 2\n settle\n cell 0 3\n cell 0 4");
    Game().Await([] { return LoadedLevel()->Shooters().empty(); }, "the last release");
    Press(SLOT);
    EXPECT_THAT(Events("resource_spend"), IsEmpty());
}

struct Ware {
    Configs::BOOSTER_TYPE type;
    std::string name;
    int price;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter instead
// of its raw bytes.
void PrintTo(const Ware& ware, std::ostream* out) {
    *out << ware.name;
}

class OfferTest : public BoosterTest, public testing::WithParamInterface<Ware> {};

TEST_P(OfferTest, CoinsBuyThreeOnce) {
    const auto& [type, name, price] = GetParam();
    // Enough for two purchases, so a second one could not fail for lack of coins. At a price of
    // 300 the player starts with 605 and must end with 305.
    OpenOffer(type, fmt::format("set Coin {}", 2 * price + 5));
    EXPECT_EQ(State()["timeScale"], 0);
    PressTwiceInOneFrame("GetView.OnClickCoin");
    EXPECT_TRUE(ShowsLabel("x3"));
    Run("wait 1.5");

    EXPECT_EQ(Get("Coin"), std::to_string(price + 5));
    EXPECT_EQ(Stock(type), "3");
    EXPECT_TRUE(ShowsLabel("3"));
    EXPECT_FALSE(ShowsLabel("x3"));
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(State()["timeScale"], 1);
    EXPECT_THAT(Resources("resource_spend"), ElementsAre(fmt::format("coin {} in_level_0 buy_{}", price, name)));
    EXPECT_THAT(Resources("resource_earn"), ElementsAre(name + " 3 in_level_0 exchange"));
    // One event comes from the offer opening, with no trigger, and one from the coin button. A
    // purchase counted twice would add a third.
    EXPECT_THAT(Reports("popup_status", {"popup_name", "trigger_button"}),
                ElementsAre("get_booster_" + name + " null", "get_booster_" + name + " use_coin"));
    EXPECT_EQ(Events("get_" + name + "_gold_level_50").size(), 1u);
}

TEST_P(OfferTest, AnAdEarnsTheRemoteNumberOnce) {
    const auto& [type, name, price] = GetParam();
    // The remote number sets both the label and the amount earned, and the seven coins must stay
    // untouched.
    OpenOffer(type, "set Coin 7\n remote booster_reward_nums 2");
    EXPECT_TRUE(ShowsLabel("Get + 2"));
    PressTwiceInOneFrame("GetView.OnClickReward");
    Run("until \"x2\"\n wait 10");

    EXPECT_EQ(Get("Coin"), "7");
    EXPECT_EQ(Stock(type), "2");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(Services().ads.shows.at(0).placement, name);
    EXPECT_THAT(Resources("resource_earn"), ElementsAre(name + " 2 in_level_0 watch_ads"));
    EXPECT_EQ(Events("get_" + name + "_ad_level_50").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Boosters, OfferTest,
                         testing::Values(Ware{SLOT, "slot", 300}, Ware{MOVE, "move", 450}, Ware{SUPER, "super", 600}));

TEST_F(BoosterTest, ShortOfCoinsTheShopOpensOverTheOffer) {
    // One coin short of the slot booster's price of 300.
    OpenOffer(SLOT, "set Coin 299");
    Run("press GetView.OnClickCoin");
    EXPECT_THAT(Popups(), ElementsAre("GetView", "ShopView"));
    EXPECT_EQ(Get("Coin"), "299");
    EXPECT_EQ(Stock(SLOT), "0");
}

TEST_F(BoosterTest, ASkippedAdLeavesTheOfferOpenAndClosingItResumesTheGame) {
    OpenOffer(MOVE, "ads skip");
    // The close press works only because the skipped ad left the offer up. Closing it sets the
    // time scale back from 0 to 1.
    Run("press GetView.OnClickReward\n wait 10\n press GetView.OnClickClose\n wait 1");
    EXPECT_EQ(Stock(MOVE), "0");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(State()["timeScale"], 1);
}

TEST_F(BoosterTest, AnAdPaysThoughTheOfferWasClosingAsItBegan) {
    OpenOffer(MOVE, "");
    // The reward press lands while the offer is already closing, and the ad still pays. With no
    // remote number set, it pays one.
    Run("press GetView.OnClickClose\n press GetView.OnClickReward\n wait 10");
    EXPECT_EQ(Stock(MOVE), "1");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(State()["timeScale"], 1);
}

TEST_F(BoosterTest, WhileAnAdPlaysTheOfferCanBeNeitherBoughtNorClosed) {
    OpenOffer(MOVE, "set Coin 1000\n ads skip");
    Run("wait 1");
    // The reward button goes first, so the ad has begun when the other two presses arrive. The
    // 1000 coins would cover the price of 450, so the stock of 0 shows that the coin press was
    // refused, not that it was too dear.
    PressInOneFrame({"GetView.OnClickReward", "GetView.OnClickCoin", "GetView.OnClickClose"});
    Run("wait 10");
    EXPECT_EQ(Stock(MOVE), "0");
    EXPECT_THAT(Popups(), ElementsAre("GetView"));

    Run("ads fill");
    // This time the ad pays. A stock of 1 and not 4 shows that the coin press bought nothing
    // beside it.
    PressInOneFrame({"GetView.OnClickReward", "GetView.OnClickCoin"});
    Run("wait 10");
    EXPECT_EQ(Get("Coin"), "1000");
    EXPECT_EQ(Stock(MOVE), "1");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_THAT(Resources("resource_earn"), ElementsAre("move 1 in_level_0 watch_ads"));
}

TEST_F(BoosterTest, AClaimRisesAsACopyOfTheRewardAndGoes) {
    Start();
    Node& root = *Catalogue::Get().Instantiate(ItemReward::ADDRESS, &UIManager::Instance()->Overlay());
    ItemReward& item = *root.Get<ItemReward>();
    item.SetData("ui/coin", 4);
    item.ClaimAnimation(0.5f);
    // ClaimAnimation adds the copy as the last child of the preview, so it can only be fetched
    // after that call. The copy is switched off at the end and not destroyed, which is why it can
    // still be read below.
    const Image& copy = *item.Preview().Self().Children().back()->Get<Image>();
    EXPECT_FALSE(copy.Self().IsActive());

    // The claim was given a delay of 0.5 seconds, so the copy is on show at 0.75 and gone by 1.75,
    // having risen to 200.
    Run("wait 0.75");
    EXPECT_TRUE(copy.Self().IsActive());
    EXPECT_EQ(copy.GetPicture(), Picture("ui/coin"));
    Run("wait 1");
    EXPECT_FALSE(copy.Self().IsActive());
    EXPECT_FLOAT_EQ(copy.Frame().AnchoredPosition().y, 200);
}

}  // namespace
}  // namespace tindrel
