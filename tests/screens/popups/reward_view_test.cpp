/*
 * Checks that rewards from a chest are granted once, whatever interrupts the icons on their way.
 * Show waits for the claim button, and Claim presses it and returns while the icons still fly. The
 * tests then wait, change the scene, show new rewards, relaunch or take the focus away, and
 * compare coins, lives and boosters with their earlier values.
 */
#include "screens/popups/reward_view.h"

#include "engine/scene/scenes.h"
#include "foundation/lives_manager.h"
#include "foundation/user_data.h"
#include "screens/framework/ui_manager.h"
#include "screens/home_fixture.h"

namespace tindrel {
namespace {

using Configs::BOOSTER_TYPE;
using enum ChestRewardType;

constexpr char CLAIM[] = "RewardView.OnClaimReward";

class RewardViewTest : public HomeFixture {
protected:
    void SetUp() override { LaunchHome(); }

    void Show(std::vector<ChestReward> rewards) {
        UIManager::Instance()->ShowRewardView(std::move(rewards));
        Run("until RewardView");
        EXPECT_FALSE(OffersButton(CLAIM)) << "not before the chest has opened";
        Game().Await([&] { return OffersButton(CLAIM); }, "the claim button");
    }

    // Returns with the rewards still owed, so the caller chooses what happens during the flight.
    void Claim(std::vector<ChestReward> rewards) {
        Show(std::move(rewards));
        Game().Press(CLAIM);
    }
};

TEST_F(RewardViewTest, EveryKindIsGrantedOnceWhenTheLastIconLands) {
    // Leaves one life of five, which makes room for the two hearts: 1 + 2 = 3. At full lives their
    // effect could not be seen.
    LivesManager::UpdateLives(-4, "", "");
    const int stock = UserData::GetBoosterUseCount(BOOSTER_TYPE::SLOT);
    Claim({{100, COIN}, {2, HEART}, {1, ADD_DECK_BOOSTER}, {2, MOVE_BOOSTER}, {3, SUPPER_BOOSTER}});
    // A second press during the flight must not grant the rewards again.
    Game().Press(CLAIM);
    Run("wait 1");
    // Still the 100 coins the player had before: the claimed ones are not added until the icons
    // have landed.
    EXPECT_EQ(UserData::Coin(), 100);

    Run("wait 3");
    EXPECT_EQ(UserData::Coin(), 200);
    EXPECT_EQ(LivesManager::Lives(), 3);
    EXPECT_EQ(UserData::GetBoosterUseCount(BOOSTER_TYPE::SLOT), stock + 1);
    EXPECT_EQ(UserData::GetBoosterUseCount(BOOSTER_TYPE::MOVE), stock + 2);
    EXPECT_EQ(UserData::GetBoosterUseCount(BOOSTER_TYPE::SUPER), stock + 3);

    Claim({{1, INFINITE_HEART}});
    Run("wait 1");
    EXPECT_TRUE(LivesManager::IsInfinityLives());
}

TEST_F(RewardViewTest, ADestinationThatGoesOrNeverWasLosesNothing) {
    const int stock = UserData::GetBoosterUseCount(BOOSTER_TYPE::MOVE);
    Claim({{1, MOVE_BOOSTER}});
    // Loading the level takes the home screen away while the icon is flying there. The second
    // claim is made inside the level, so its icon never had that target.
    Scenes::Get().Load(static_cast<int>(Configs::SCENE_INDEX::MAIN));
    Run("until playing");
    Claim({{1, MOVE_BOOSTER}});
    Run("wait 1");
    EXPECT_EQ(UserData::GetBoosterUseCount(BOOSTER_TYPE::MOVE), stock + 2);
}

TEST_F(RewardViewTest, ANewShowFirstGrantsWhatIsOwed) {
    Show({{1, COIN}});
    Claim({{20, COIN}});
    Claim({{300, COIN}});
    Run("wait 2");
    // The first reward is shown but not claimed, and the second is still in flight when the third
    // comes. The total is 100 + 1 + 20 + 300.
    EXPECT_EQ(UserData::Coin(), 421);
}

TEST_F(RewardViewTest, QuittingInFlightSavesEveryKind) {
    const int stock = UserData::GetBoosterUseCount(BOOSTER_TYPE::MOVE);
    Claim({{100, COIN}, {1, HEART}, {1, INFINITE_HEART}, {1, MOVE_BOOSTER}});
    Relaunch();
    EXPECT_EQ(UserData::Coin(), 200);
    EXPECT_TRUE(LivesManager::IsInfinityLives());
    EXPECT_EQ(UserData::GetBoosterUseCount(BOOSTER_TYPE::MOVE), stock + 1);
}

TEST_F(RewardViewTest, LosingTheFocusInFlightGrantsAtOnce) {
    Claim({{100, COIN}});
    Run("focus off");
    // Checked without a wait, because the grant has to come with the loss of focus itself.
    EXPECT_EQ(UserData::Coin(), 200);
    Run("focus on\n wait 2");
    // Once the focus is back, the flight that was under way must not pay a second time.
    EXPECT_EQ(UserData::Coin(), 200);
}

}  // namespace
}  // namespace tindrel
