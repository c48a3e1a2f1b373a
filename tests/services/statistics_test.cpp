/*
 * Checks what the level, player and revenue statistics send to analytics, by calling them as the
 * game would and reading the scripted platform's records. What is logged between Boot and the
 * start-up frames is held back and sent once analytics is ready; after Launch it arrives at once.
 * The store and the clock outlast a relaunch, so the tests launch several times to see which
 * counts carry over and how dates and durations follow a clock that is moved by hand.
 */
#include "foundation/user_data.h"
#include "services/services_fixture.h"
#include "services/statistics/level_statistics.h"
#include "services/statistics/player_statistics.h"
#include "services/statistics/revenue_statistics.h"

namespace tindrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
constexpr auto EVENT = Record::Kind::EVENT;

constexpr double HOUR = 3600;

class StatisticsTest : public ServicesFixture {
protected:
    // Set in the constructor so that the value is in place before a test's first Boot.
    StatisticsTest() { scripted.remote.values["hien_qc"] = "false"; }

    void StartLevel(int level) {
        // The level goes first because LogLevelStart is not given one: the event reports the level
        // current at the call.
        UserData::SetCurrentLevel(level);
        LevelStatistics::Instance().LogLevelStart("normal", 0);
    }
};

TEST_F(StatisticsTest, BeforeReadinessEveryEventAndTheLatestOfEachPropertyWait) {
    Boot();
    PlayerStatistics::Instance().LogPopupStatus("win_view", "show", "null");
    StartLevel(3);
    StartLevel(4);
    EXPECT_THAT(scripted.records, IsEmpty());

    Step(START_UP_FRAMES);
    // The event logged first is also the first record of all, ahead of the waiting properties.
    EXPECT_EQ(scripted.records.front(),
              (Record{EVENT,
                      "popup_status",
                      {{"popup_name", "win_view"}, {"trigger_type", "show"}, {"trigger_button", "null"}}}));
    const std::vector<Record> starts = scripted.Reported(EVENT, "level_start");
    ASSERT_EQ(starts.size(), 2u);
    // The parameters were fixed at the call: this start still says level 3, although level 4 was
    // current when it was sent.
    EXPECT_EQ(starts[0].params,
              (AnalyticsParams{{"level", 3}, {"mode", "normal"}, {"play_index", 1}, {"duration_total", 0}}));
    // Events queue up, but a property keeps only its latest value, so current_level is sent once,
    // as 4, after being set to 3 and then 4.
    EXPECT_THAT(Names(Record::Kind::USER_PROPERTY),
                ElementsAre("current_level", "current_mode", "active_day", "win_streak", "inter_count",
                            "rewarded_count", "balance_coin", "balance_heart"));
    EXPECT_EQ(scripted.UserProperty("current_level"), "4");
    EXPECT_EQ(scripted.UserProperty("current_mode"), "null");
}

TEST_F(StatisticsTest, AttemptsAreCountedByLevelAndAnEndNamesTheLevelThatWasStarted) {
    Launch();
    StartLevel(7);
    LevelStatistics::SetInLevelAdRewardCount(1);
    // The relaunch keeps the store, so the next start of level 7 is attempt 2 and the ad reward
    // count of 1 survives.
    Launch();
    StartLevel(7);
    EXPECT_EQ(LevelStatistics::InLevelAdRewardCount(), 1);

    // Moving the current level without a start must not change the end event, which still names
    // level 7. The 42 seconds of play are sent as 42000 milliseconds.
    UserData::SetCurrentLevel(8);
    LevelStatistics::Instance().LogLevelEnd({"hard", 0, 42, 20, 18, 3, 1, "lose", "replay"});
    EXPECT_EQ(LastEvent("level_end"), (AnalyticsParams{{"level", 7},
                                                       {"mode", "hard"},
                                                       {"play_index", 2},
                                                       {"duration_total", 0},
                                                       {"duration_play", 42000},
                                                       {"items_total", 20},
                                                       {"items_cleared", 18},
                                                       {"booster_used", 3},
                                                       {"revive_used", 1},
                                                       {"result", "lose"},
                                                       {"lose_by", "replay"}}));

    // Starting another level begins its own count at 1 and clears the ad rewards counted in level
    // 7.
    StartLevel(8);
    EXPECT_EQ(LevelStatistics::PlayIndex(), 1);
    EXPECT_EQ(LevelStatistics::InLevelAdRewardCount(), 0);
}

TEST_F(StatisticsTest, ActiveDaysStepOncePerStartOnALaterLocalDate) {
    const auto launchAfter = [this](double hours) {
        clock.Advance(hours * HOUR);
        Launch();
        PlayerStatistics::Instance();
        return scripted.UserProperty("active_day");
    };
    EXPECT_EQ(launchAfter(0), "0");
    EXPECT_EQ(PlayerStatistics::LastActiveDay(), "01/15/2030 12:00:00");
    // The clock starts at noon, so 11.9 hours later it is 23:54 on the same date. Another 0.2
    // hours make it 00:06 on the next, and the count steps though far less than a day has passed.
    EXPECT_EQ(launchAfter(11.9), "0");
    EXPECT_EQ(launchAfter(0.2), "1");
    // Ten days away still add a single step, from 1 to 2.
    EXPECT_EQ(launchAfter(240), "2");
    // An earlier date than the last active one adds nothing.
    EXPECT_EQ(launchAfter(-48), "2");
    // A stored date that cannot be parsed leaves the count as it was and does not reset it.
    store.SetString("Stats_LastActiveDay", "yesterday");
    EXPECT_EQ(launchAfter(48), "2");
}

TEST_F(StatisticsTest, AWinStreakGrowsUntilItIsBroken) {
    Launch();
    PlayerStatistics::Instance().UpdateWinStreak(true);
    PlayerStatistics::Instance().UpdateWinStreak(true);
    EXPECT_EQ(scripted.UserProperty("win_streak"), "2");
    PlayerStatistics::Instance().UpdateWinStreak(false);
    EXPECT_EQ(scripted.UserProperty("win_streak"), "0");
}

TEST_F(StatisticsTest, WhatThePlayersDataReportsReachesAnalytics) {
    Launch();
    UserData::SetCoin(123);
    EXPECT_EQ(scripted.UserProperty("balance_coin"), "123");

    const ResourceStatisticData change{"currency", "coin", -50, "home", "shop", "percent", "buy_lives"};
    Reporting::Get().LogResourceEarn(change);
    Reporting::Get().LogResourceSpend(change);
    // An earning keeps the sign it was given, while the spending below turns -50 into 50. The
    // spending also reports its value type as amount, whatever the change says.
    EXPECT_THAT(LastEvent("resource_earn"), Contains(AnalyticsParam{"resource_amount", -50}));
    EXPECT_EQ(LastEvent("resource_spend"), (AnalyticsParams{{"resource_type", "currency"},
                                                            {"resource_name", "coin"},
                                                            {"resource_amount", 50},
                                                            {"placement", "home"},
                                                            {"placement_detail", "shop"},
                                                            {"resource_value_type", "amount"},
                                                            {"reason", "buy_lives"}}));
}

TEST_F(StatisticsTest, ALoadIsTimedFromTheLatestRequestOfItsType) {
    Launch();
    RevenueStatistics& revenue = RevenueStatistics::Instance();
    revenue.AddAdRequestTimeStamp("REWARD");
    clock.Advance(1.5);
    revenue.LogAdRequest("REWARD", 0, nullptr);
    // The clock moved 1.5 seconds after the time stamp, which is sent as 1500 milliseconds. A null
    // network is sent as the text null.
    EXPECT_EQ(LastEvent("ad_request"), (AnalyticsParams{{"ad_format", "REWARD"},
                                                        {"ad_platform", "tindrel_house"},
                                                        {"ad_network", "null"},
                                                        {"placement", "null"},
                                                        {"is_load", 0},
                                                        {"load_time", 1500.0}}));
    // No INTER request has been stamped yet and the one for REWARD does not stand in for it, so
    // the time is 0.
    revenue.LogAdRequest("INTER", 0, nullptr);
    EXPECT_THAT(LastEvent("ad_request"), Contains(AnalyticsParam{"load_time", 0.0}));

    revenue.AddAdRequestTimeStamp("INTER");
    // The difference would be -60 seconds; a negative time is reported as 0.
    clock.Advance(-60);
    revenue.LogAdRequest("INTER", 1, nullptr);
    EXPECT_THAT(LastEvent("ad_request"), Contains(AnalyticsParam{"load_time", 0.0})) << "the clock was set back";
}

}  // namespace
}  // namespace tindrel
