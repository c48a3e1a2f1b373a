/*
 * Drives the daily tasks popup through scripted play and checks what it shows against what is
 * saved. Task data is written before the launch; then wins, boosters and coin changes are raised
 * as events or setters, the clock is moved and the game relaunched. Progress is read back under a
 * key of kind and goal, such as WIN_LEVEL_5. The sums below rest on a clock that starts at noon on
 * 15 January 2030 and a player who starts with 100 coins.
 */
#include <fmt/ranges.h>

#include "engine/core/time.h"
#include "foundation/event_manager.h"
#include "foundation/user_data.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"
#include "screens/daily_tasks/day_stamp.h"
#include "screens/home_fixture.h"

namespace tindrel {
namespace {

using Configs::BOOSTER_TYPE;

constexpr char CLAIM[] = "DailyTaskItemView.OnClickClaim";
constexpr char CHEST[] = "DailyTaskView.OnClickClaim";

class DailyTasksTest : public HomeFixture {
protected:
    /// The only set there is: these kinds, each with that goal and a reward of 10 coins.
    void DefineTasks(std::initializer_list<std::string_view> kinds, int goal) {
        std::vector<std::string> tasks;
        for (const std::string_view kind : kinds) {
            tasks.push_back(fmt::format(
                R"({{"kind": "{}", "goal": {}, "text": "Task", "rewards": [{{"type": "COIN", "amount": 10}}]}})", kind,
                goal));
        }
        // One band from level 1 with one set in it leaves the draw no choice, so a test knows its
        // tasks on each new day too.
        assets.Write("data/daily_tasks.json", fmt::format(R"({{"chest": [{{"type": "COIN", "amount": 500}}],
                                     "bands": [{{"level": 1, "sets": [{{"name": "only", "tasks": [{}]}}]}}]}})",
                                                          fmt::join(tasks, ",")));
    }

    void Open() { Run("press HomeUI.OnClickDailyTask\n until DailyTaskView\n wait 0.2"); }
    void Close() { Run("press DailyTaskView.OnClickClose\n wait 0.5"); }
    void Glance() {
        Open();
        Close();
    }

    /// At home, with the day's one task completed and the popup open.
    void EarnTheChest() {
        DefineTasks({"WIN_LEVEL"}, 1);
        LaunchHome();
        Open();
        // Checked before the win, so that a chest offered later is due to it. The task's own 10
        // coins are left unclaimed here.
        EXPECT_FALSE(OffersButton(CHEST));
        EndLevel(true);
    }
    // Returns without waiting for the coins: callers await the 600 or relaunch at once.
    void ClaimTheChest() { Run("press DailyTaskView.OnClickClaim\n wait 2.5\n press RewardView.OnClaimReward"); }

    static void EndLevel(bool isWin) { EventManager::OnCompleteLevel->Raise(isWin); }
};

TEST_F(DailyTasksTest, ATaskIsCountedClaimedOnceAndStillClaimedAfterALaunch) {
    DefineTasks({"WIN_LEVEL", "USE_BOOSTER_ADD_DECK"}, 1);
    LaunchHome();
    Open();
    EXPECT_TRUE(ShowsInLabel("0/2"));
    EXPECT_FALSE(OffersButton(CLAIM));
    Close();
    Play();
    Run("solve");
    EXPECT_EQ(Get("WIN_LEVEL_1"), "1") << "saved before anything is destroyed";

    Relaunch();
    Open();
    EXPECT_TRUE(ShowsInLabel("1/2"));
    const int coins = UserData::Coin();
    // The place is taken before the first tap, so the second lands where the button was even if it
    // is gone. A second grant would make 20 coins.
    const Vec2 button = Game().ButtonPlace(CLAIM);
    Game().Tap(button);
    Game().Tap(button);
    EXPECT_EQ(UserData::Coin(), coins + 10);

    Relaunch();
    Open();
    EXPECT_TRUE(ShowsInLabel("1/2"));
    EXPECT_FALSE(OffersButton(CLAIM));
}

TEST_F(DailyTasksTest, TodaysTasksCountAfterALaunchWithoutBeingOpened) {
    DefineTasks({"WIN_LEVEL"}, 5);
    LaunchHome();
    Glance();
    Relaunch();
    EndLevel(true);
    // Opened twice in a row: that must neither reset the count nor make the next win count twice.
    // One win before and one after give 2.
    Glance();
    Glance();
    EndLevel(true);
    EXPECT_EQ(Get("WIN_LEVEL_5"), "2");
    EXPECT_EQ(Events("popup_status").size(), 3u);
}

TEST_F(DailyTasksTest, ANewDaysTasksCountFromLaunchWithoutBeingOpened) {
    DefineTasks({"WIN_LEVEL"}, 5);
    LaunchHome();
    Play();
    Run("solve");
    EXPECT_EQ(Get("WIN_LEVEL_5"), "1") << "the first day of all";
    EndLevel(true);

    Run("clock 86400");
    Relaunch();
    EXPECT_EQ(Get("WIN_LEVEL_5"), "0") << "yesterday's two wins are gone at launch";
    EndLevel(true);
    Open();
    EXPECT_TRUE(ShowsInLabel("1/5"));
}

// The run began yesterday, and the popup has not been opened since midnight.
TEST_F(DailyTasksTest, WinsAfterMidnightCountForTheNewDay) {
    DefineTasks({"WIN_LEVEL"}, 5);
    LaunchHome();
    Glance();
    EndLevel(true);
    Play();
    // At most 10 of the 43,200 seconds from noon to midnight are left once the clock is moved, and
    // the wait of 15 passes them in the middle of a level.
    Run("clock 43190\n wait 15");
    EXPECT_THAT(Get("DailyCooldown_LastTime"), testing::StartsWith("2030-01-16T00:00"));
    EXPECT_EQ(Get("WIN_LEVEL_5"), "0");
    Run("solve");
    EXPECT_EQ(Get("WIN_LEVEL_5"), "1");

    Run("focus off\n clock 86400\n focus on");
    EXPECT_EQ(Get("WIN_LEVEL_5"), "0") << "seen as the focus comes back";
    EndLevel(true);
    Relaunch();
    Open();
    EXPECT_TRUE(ShowsInLabel("1/5"));
}

TEST_F(DailyTasksTest, TheDaysSetStaysThroughLaunchesAndIntoAnotherBand) {
    LaunchHome();
    Open();
    const std::string set = Get("DailyTask_Set");
    ASSERT_NE(set, "");
    LaunchHome("set CurrentLevel 101\n set UnlockLevel 101");
    Open();
    EXPECT_EQ(Get("DailyTask_Set"), set);

    Run("clock 86400\n wait 0.1");
    EXPECT_NE(Get("DailyTask_Set"), set);
}

TEST_F(DailyTasksTest, LocalMidnightResetsTheOpenPopup) {
    EarnTheChest();
    Run("wait 1\n press DailyTaskItemView.OnClickClaim\n clock 43150\n until \"00:00:01\"");
    EXPECT_TRUE(OffersButton(CHEST));

    Run("wait 2");
    EXPECT_TRUE(ShowsInLabel("23:59:5"));
    EXPECT_FALSE(OffersButton(CHEST));
    EXPECT_EQ(Get("WIN_LEVEL_1"), "0");
    EXPECT_EQ(Get("WIN_LEVEL_1_claimed"), "0");
    // The stamp holds the moment of the draw, not just its day, so 00:00:00 means that the reset
    // came within the first second after midnight. Seven digits of fraction and the offset from
    // UTC follow.
    EXPECT_THAT(Get("DailyCooldown_LastTime"), testing::MatchesRegex(R"(2030-01-16T00:00:00\.[0-9]{7}[+-]..:..)"));

    EndLevel(true);
    EXPECT_EQ(Get("WIN_LEVEL_1"), "1") << "the new set counts, and the old one no longer";
}

// As for a traveller who crosses the date line, or a clock set wrong and then right.
TEST_F(DailyTasksTest, AClockSetBackAndForthKeepsTheDaysTasksAndChest) {
    EarnTheChest();
    Close();
    Run("clock -86400");
    Relaunch();
    Run("clock 86400\n wait 1");
    Relaunch();
    Open();
    EXPECT_TRUE(ShowsLabel("1/1"));
    EXPECT_TRUE(OffersButton(CHEST));
    EXPECT_EQ(Get("WIN_LEVEL_1"), "1");
}

TEST_F(DailyTasksTest, AClockSetBackStaysOnTheDaysTasksUntilTheMidnightAfterTheirDay) {
    EarnTheChest();
    // Noon on the 14th is 36 hours before the midnight that ends the 15th, less the few seconds
    // already played.
    Run("clock -86400\n wait 1");
    EXPECT_TRUE(ShowsInLabel("35:59:5")) << "to the midnight after the set's own day";
    EXPECT_TRUE(OffersButton(CHEST));

    Relaunch();
    Open();
    EXPECT_TRUE(OffersButton(CHEST));
    // At most 20 seconds remain to the midnight that begins the 15th, so the countdown stands just
    // above 24 hours. The set belongs to the 15th, and crossing into that day must keep its
    // progress.
    Run("clock 43180\n until \"24:00:01\"\n wait 2");
    EXPECT_TRUE(ShowsInLabel("23:59:5")) << "the midnight before the set's day changes nothing";
    EXPECT_TRUE(OffersButton(CHEST));
    ClaimTheChest();
    Game().Await([&] { return Get("Coin") == "600"; }, "the grant");
    Open();
    EXPECT_FALSE(OffersButton(CHEST));
}

TEST_F(DailyTasksTest, ARealNextDayAfterAClockSetBackDrawsANewSet) {
    EarnTheChest();
    Run("clock -86400\n wait 1\n clock 172800\n wait 1");
    EXPECT_TRUE(ShowsLabel("0/1"));
    EXPECT_TRUE(ShowsInLabel("11:59:5"));
    EXPECT_FALSE(OffersButton(CHEST));
    EXPECT_EQ(Get("WIN_LEVEL_1"), "0");
    EXPECT_THAT(Get("DailyCooldown_LastTime"), testing::StartsWith("2030-01-16T12:00"));
}

// A set drawn while the clock was set far ahead waits for its day, and says how long that is, beyond what an int of
// seconds holds.
TEST_F(DailyTasksTest, ASetDrawnFarAheadCountsDownToItsDay) {
    LaunchHome();
    Run("set DailyCooldown_LastTime 2100-01-15T12:00:00.0000000+00:00");
    Open();
    // From noon on 15 January 2030 to the midnight that ends 15 January 2100 are 25,567 days and
    // 12 hours: 613,620 hours, or 2,209,032,000 seconds, where a 32-bit int ends at 2,147,483,647.
    EXPECT_TRUE(ShowsInLabel("613619:59:5")) << testing::PrintToString(Game().Texts());
}

TEST_F(DailyTasksTest, StampsAreReadInThePresentTimeZone) {
    LaunchHome();
    const UtcTime now = std::chrono::floor<std::chrono::seconds>(Time::Utc());
    EXPECT_EQ(ParseDayStamp(FormatDayStamp(now)), Time::ToLocal(now));
    EXPECT_EQ(ParseDayStamp("2030-01-15T23:30:00.0000000-01:30"), ParseDayStamp("2030-01-16T01:00:00Z"));
    EXPECT_EQ(ParseDayStamp("2030-01-15"), ParseDayStamp("01/15/2030 00:00:00"));
    // 30 February and hour 25 have the right shape but name no moment, and must not roll over to 2
    // March or the next day.
    for (const char* bad : {"", "soon", "2030-02-30T10:00:00", "2030-01-15T25:00:00"})
        EXPECT_FALSE(ParseDayStamp(bad)) << bad;
}

TEST_F(DailyTasksTest, BoostersAndCoinsAreCountedByTheirOwnKinds) {
    DefineTasks({"USE_BOOSTER_ADD_DECK", "USE_BOOSTER_MOVE_SHOOTER", "USE_BOOSTER_SUPER_SHOOTER", "EARN_COIN"}, 9);
    LaunchHome();
    Open();
    using enum BOOSTER_TYPE;
    for (const BOOSTER_TYPE type : {SLOT, MOVE, MOVE, SUPER, SUPER, SUPER})
        EventManager::OnUseBoosterWithType->Raise(type);
    // From 100 the coins fall by 5 and then rise by 25. Only the rise counts, so the label reads
    // 25/9, not cut to its goal, and this one finished task of four gives 1/4.
    UserData::SetCoin(95);
    UserData::SetCoin(120);
    Run("wait 1");
    EXPECT_THAT(Lines("texts"), testing::IsSupersetOf({"1/9", "2/9", "3/9", "25/9", "1/4"}));
    EXPECT_EQ(Get("USE_BOOSTER_ADD_DECK_9"), "1");
    EXPECT_EQ(Get("USE_BOOSTER_SUPER_SHOOTER_9"), "3");
}

TEST_F(DailyTasksTest, ThePigKindsCountTheShootersOfLevelsWon) {
    DefineTasks({"CLEAR_PIG", "UNLOCK_HIDDEN_PIG", "CLEAR_CONNECTED_PIG", "UNLOCK_PIG"}, 9);
    LaunchHome();
    Glance();
    Play();
    // The loss must add nothing: each of the four kinds ends at the shooters of one level, not of
    // two.
    EndLevel(false);
    EndLevel(true);
    for (const char* key : {"CLEAR_PIG_9", "UNLOCK_HIDDEN_PIG_9", "CLEAR_CONNECTED_PIG_9", "UNLOCK_PIG_9"}) {
        EXPECT_EQ(Get(key), std::to_string(LoadedLevel()->TotalShooter())) << key;
    }
}

TEST_F(DailyTasksTest, ALossSpoilsTheFirstTryAndTheStreak) {
    DefineTasks({"WIN_HARD_LEVEL", "WIN_LEVEL_ON_FIRST_TRY", "WIN_STREAK"}, 9);
    LaunchHome();
    Glance();
    Play();
    // Hard wins, first-try wins and the streak, in that order. The last "211" means that after a
    // loss a hard win still counts, a first try does not, and the streak is back at 1.
    const auto counts = [&] { return Get("WIN_HARD_LEVEL_9") + Get("WIN_LEVEL_ON_FIRST_TRY_9") + Get("WIN_STREAK_9"); };
    EndLevel(true);
    EXPECT_EQ(counts(), "001");
    LoadedLevel()->SetTypeLevel(Configs::TYPE_LEVEL::HARD);
    EndLevel(true);
    EXPECT_EQ(counts(), "112");
    EndLevel(false);
    EndLevel(true);
    EXPECT_EQ(counts(), "211");
}

TEST_F(DailyTasksTest, AStreakThatBreaksAfterItsGoalCanStillBeClaimed) {
    DefineTasks({"WIN_STREAK"}, 1);
    LaunchHome();
    Open();
    EndLevel(true);
    EndLevel(false);
    Run("wait 1\n press DailyTaskItemView.OnClickClaim\n wait 1");
    EXPECT_EQ(Get("Coin"), "110");
    EXPECT_FALSE(OffersButton(CLAIM));
    EXPECT_TRUE(OffersButton(CHEST));
}

TEST_F(DailyTasksTest, TheChestIsTakenWithItsGrantOnceADay) {
    EarnTheChest();
    ClaimTheChest();
    // Stops at whichever comes first, the coins or the mark that the chest is taken, so the checks
    // below fail if one is saved without the other.
    Game().Await([&] { return Get("Coin") == "600" || !Get("DailyTask_ChestTaken").empty(); }, "the grant");
    EXPECT_EQ(Get("Coin"), "600");
    EXPECT_NE(Get("DailyTask_ChestTaken"), "");

    Relaunch();
    Open();
    EXPECT_FALSE(OffersButton(CHEST));
    Run("clock 86400\n wait 1");
    EndLevel(true);
    EXPECT_TRUE(OffersButton(CHEST));
}

TEST_F(DailyTasksTest, QuittingKeepsAnUnclaimedChestAndGrantsOneInFlight) {
    EarnTheChest();
    Run("press DailyTaskView.OnClickClaim\n wait 2.5");
    Relaunch();
    EXPECT_EQ(Get("Coin"), "100");
    Open();
    ClaimTheChest();
    // Quits with no wait after the claim, and the 500 coins must be there all the same.
    Relaunch();
    EXPECT_EQ(Get("Coin"), "600");
    Open();
    EXPECT_FALSE(OffersButton(CHEST));
}

TEST_F(DailyTasksTest, AChestClaimedAfterMidnightIsStillYesterdays) {
    EarnTheChest();
    // Midnight passes between the press on the chest and the claim of its reward. The coins still
    // come, and the new day is not marked as taken.
    Run("press DailyTaskView.OnClickClaim\n wait 2.5\n clock 86400\n press RewardView.OnClaimReward\n wait 0.35");
    Open();
    EXPECT_EQ(Get("Coin"), "600");
    EndLevel(true);
    EXPECT_TRUE(OffersButton(CHEST));
}

TEST_F(DailyTasksTest, UnreadableDataLeavesAnEmptyPopupWithoutAChest) {
    assets.Write("data/daily_tasks.json", "{\"bands\": ");
    LaunchHome();
    Open();
    EXPECT_THAT(loggedErrors, testing::ElementsAre(testing::HasSubstr("daily_tasks.json")));
    EXPECT_FALSE(OffersButton(CHEST));
    Close();
    Play();
}

}  // namespace
}  // namespace tindrel
