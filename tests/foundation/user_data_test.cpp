/*
 * Drives the static UserData accessors and Utils::ReceiveReward against a stored set of keys, a
 * movable clock and a spy. The spy keeps analytics reports and watched events in one list, so a
 * test can check their order as well as their content. Rewards end in the same coin and booster
 * stocks that the UserData tests read, which is why RewardTest reuses the fixture.
 */
#include "foundation/user_data.h"

#include <climits>

#include "foundation/event_manager.h"
#include "foundation/foundation_fixture.h"
#include "foundation/lives_manager.h"
#include "foundation/reward.h"
#include "foundation/screen_overlay.h"

namespace tindrel {
namespace {

using Configs::BOOSTER_TYPE;
using Configs::REWARD_TYPE;
using testing::ElementsAre;

class UserDataTest : public FoundationFixture {
protected:
    UserDataTest() {
        spy.Watch(*EventManager::OnCoinChanged, "OnCoinChanged");
        spy.Watch(*EventManager::OnUpdateBooster, "OnUpdateBooster");
    }
};

TEST_F(UserDataTest, AFreshInstallReadsItsDefaults) {
    EXPECT_EQ(UserData::CurrentLevel(), 1);
    EXPECT_EQ(UserData::UnlockedLevel(), 1);
    EXPECT_EQ(UserData::Coin(), 0);
    EXPECT_EQ(UserData::GetBoosterUseCount(BOOSTER_TYPE::SLOT), 2);
    EXPECT_TRUE(UserData::IsSound() && UserData::IsMusic() && UserData::IsVibrate() && UserData::CanGetFreeCoins());
    EXPECT_FALSE(UserData::IsNoAds() || UserData::IsTutorialCompleted(1));
}

TEST_F(UserDataTest, TheFirstLevelIsUnlockedWhateverIsStored) {
    // The stored value lies far below the first level, so the getter has to raise it; the default
    // for a missing key would not help here.
    store.SetInt(Configs::UNLOCKED_LEVEL, INT_MIN);
    EXPECT_EQ(UserData::UnlockedLevel(), 1);
}

TEST_F(UserDataTest, EveryWriteOfTheCoinsIsReportedAndThenAnnounced) {
    // Writes 0 over a balance that already reads 0. A shortcut that skips unchanged values would
    // lose both lines, and the report has to come before the event.
    UserData::SetCoin(0);
    EXPECT_THAT(spy.lines, ElementsAre("BALANCE_COIN=null", "OnCoinChanged"));
}

TEST_F(UserDataTest, OnlyAChangeOfMinusOneIsAUseOfABooster) {
    UserData::SetCurrentLevel(12);
    // The stock starts at 2, so a change of -1 leaves 1. The report turns the sign round, "spend"
    // with amount 1, and a second report names the current level, 12.
    UserData::SetBoosterUseCount(BOOSTER_TYPE::MOVE, -1, "detail", "why", "where");
    EXPECT_EQ(store.GetInt("BOOSTER_MOVE_COUNT"), 1);
    EXPECT_THAT(spy.Take(),
                ElementsAre("OnUpdateBooster", "spend booster move 1 where detail amount why", "use_move_level_12"));

    // A change of -2 also lowers the stock, 2 - 2 = 0, but it is logged as "earn" with the
    // negative amount and brings no use report.
    UserData::SetBoosterUseCount(BOOSTER_TYPE::SUPER, -2, "detail", "why", "where");
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store.GetInt("BOOSTER_SUPER_COUNT", -1), 0);
    EXPECT_THAT(spy.Take(), ElementsAre("OnUpdateBooster", "earn booster super -2 where detail amount why"));
}

TEST_F(UserDataTest, SumsStopAtTheLimitsOfAnInt) {
    UserData::SetCoin(INT_MAX - 5);
    // 1e30 does not fit in an int, and converting it directly would be undefined behaviour, so the
    // amount has to be limited before it is added.
    Utils::ReceiveReward({REWARD_TYPE::COIN, 1e30f}, "", "", "");
    EXPECT_EQ(UserData::Coin(), INT_MAX);

    UserData::SetCoin(INT_MIN + 5);
    UserData::AddCoin(-900);
    EXPECT_EQ(UserData::Coin(), INT_MIN);

    // The stock of 2 plus INT_MAX would overflow; the sum stays at INT_MAX.
    UserData::SetBoosterUseCount(BOOSTER_TYPE::SLOT, INT_MAX, "", "", "");
    EXPECT_EQ(UserData::GetBoosterUseCount(BOOSTER_TYPE::SLOT), INT_MAX);
}

TEST_F(UserDataTest, FreeCoinsComeBackAfterNineHundredSeconds) {
    UserData::SetLastFreeCoinsTime(Time::UnixSeconds());
    clock.Advance(899);
    EXPECT_FALSE(UserData::CanGetFreeCoins());
    // Hearts keep their own time: stamping the coins does not hold them back.
    EXPECT_TRUE(UserData::CanGetFreeHearts());
    clock.Advance(1);
    EXPECT_TRUE(UserData::CanGetFreeCoins());
    // Puts the clock 4100 seconds before the stamp (900 - 5000). A negative wait counts as not yet
    // over.
    clock.Advance(-5000);
    EXPECT_FALSE(UserData::CanGetFreeCoins());
}

TEST_F(UserDataTest, ATimeThatDoesNotParseReadsAsZero) {
    // "12x" shows that the whole text must be a number, not just its start, and the last one is
    // too long for 64 bits.
    for (const char* text : {"", "soon", "12x", "99999999999999999999999"}) {
        store.SetString("LastFreeCoinsTime", text);
        EXPECT_EQ(UserData::LastFreeCoinsTime(), 0) << text;
    }
    // The lowest 64-bit value does parse. Subtracting it from the present time would overflow, and
    // the coins must still be on offer.
    store.SetString("LastFreeCoinsTime", "-9223372036854775808");
    EXPECT_TRUE(UserData::CanGetFreeCoins());
}

TEST_F(UserDataTest, OfTheUniqueKeysOnlyAnIntIsCreatedByReading) {
    // Reading the missing int also writes its key, as the Has() calls below show; reading the
    // missing string leaves the store alone.
    EXPECT_EQ(UserData::GetUniqueIntKey("count"), 0);
    EXPECT_EQ(UserData::GetUniqueStringKey("text"), "");
    EXPECT_TRUE(store.Has("count"));
    EXPECT_FALSE(store.Has("text"));

    UserData::SetUniqueIntKey("count", 2);
    EXPECT_FALSE(UserData::CheckUniqueKey("count"));
}

using RewardTest = UserDataTest;

TEST_F(RewardTest, CoinsAreWholeAndFlyFromWhereTheyWereWon) {
    struct FlyingCoins final : Referable, ScreenOverlay {
        std::vector<std::pair<float, int>> flights;
        void ShowRewardAnimation(Vec3 position, int count) override { flights.emplace_back(position.x, count); }
    } overlay;
    ScreenOverlay::Connect(overlay);

    // The fraction is dropped, not rounded: 10.9 becomes 10. No node is passed, so no flight is
    // recorded for this reward.
    Utils::ReceiveReward({REWARD_TYPE::COIN, 10.9f}, "where", "detail", "why");
    EXPECT_EQ(spy.lines.back(), "earn currency coin 10 where detail amount why");
    // The flight starts at the node's x of 3 and carries a count of 10, though this reward is 5;
    // the balance is 10 + 5 = 15.
    Utils::ReceiveReward({REWARD_TYPE::COIN, 5}, "", "", "", &NewNode().SetLocalPosition({3, 0, 0}));
    EXPECT_EQ(UserData::Coin(), 15);
    EXPECT_THAT(overlay.flights, ElementsAre(std::pair(3.0f, 10)));
}

TEST_F(RewardTest, EachBoosterGoesToItsOwnStock) {
    for (const REWARD_TYPE type :
         {REWARD_TYPE::BOOSTER_ADD_DECKS, REWARD_TYPE::BOOSTER_MOVE_SHOOTER, REWARD_TYPE::BOOSTER_SUPER_SHOOTER}) {
        Utils::ReceiveReward({type, 2}, "where", "detail", "why");
    }
    // The event is announced along with the reports, so its lines are taken out to compare the
    // reports alone.
    std::erase(spy.lines, "OnUpdateBooster");
    EXPECT_THAT(spy.lines, ElementsAre("earn booster slot 2 where detail amount why",
                                       "earn booster move 2 where detail amount why",
                                       "earn booster super 2 where detail amount why"));
    EXPECT_EQ(UserData::GetBoosterUseCount(BOOSTER_TYPE::MOVE), 4);
}

TEST_F(RewardTest, InfiniteLivesAreHoursAndNoAdsIsForGood) {
    const LivesManager& lives = NewNode().Add<LivesManager>();
    // The amount is in hours: 0.5 * 3600 = 1800 seconds.
    Utils::ReceiveReward({REWARD_TYPE::INFINITY_LIFE, 0.5f}, "", "", "");
    EXPECT_EQ(lives.InfinitiTime().count(), 1800);

    // A reward with nothing filled in is the one that removes ads.
    Utils::ReceiveReward({}, "", "", "");
    EXPECT_TRUE(UserData::IsNoAds());
}

}  // namespace
}  // namespace tindrel
