/*
 * Follows ads from the request to the answer: who gets one, when, what the caller is told and what
 * is reported. A request goes to MediationManager with a callback that appends to a list, and the
 * tests then wait longer than an ad lasts and take the list. An empty list means the caller was
 * never answered, which is how a withheld interstitial differs from one that failed and answered
 * false. Scripted modes choose the fate of the ad, while the scripted services record the events,
 * user properties and revenue that follow.
 */
#include "engine/ui/ui_query.h"
#include "foundation/user_data.h"
#include "services/sdk/mediation_manager.h"
#include "services/services_fixture.h"
#include "services/statistics/level_statistics.h"

namespace tindrel::QuorvaneSDK {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Mode = ScriptedAds::Mode;
using Answers = std::vector<bool>;

constexpr auto ATTRIBUTION = Record::Kind::ATTRIBUTION_EVENT;
constexpr int INTERVAL = 30;
// The house ad counts down for about 3 seconds: closing it after 2.8 earns nothing, continuing
// after 3.1 pays.
constexpr double LONGER_THAN_AN_AD = 4;

class AdShowingTest : public ServicesFixture {
protected:
    AdShowingTest() {
        framesPerSecond = 20;
        scripted.remote.values["ads_interval"] = std::to_string(INTERVAL);
        // Level 10 is the first that gets interstitials; the gate test below shows none at 9.
        UserData::SetCurrentLevel(10);
    }

    void AskRewarded() { MediationManager::Instance()->ShowRewarded("x2_coin", note); }

    Answers WatchRewarded() {
        AskRewarded();
        return AwaitAnswers();
    }

    Answers WatchInterstitial() {
        MediationManager::Instance()->ShowInterstitials("finish_level_win", note);
        // An interstitial waits for the cover to finish, so the helper finishes it at once. A
        // withheld request leaves no callback, and the exchange keeps an old one from being run
        // again by a later call.
        CallIfSet(std::exchange(overlay->finishCover, nullptr));
        return AwaitAnswers();
    }

    Answers AwaitAnswers() {
        Wait(LONGER_THAN_AN_AD);
        // Emptying the list here keeps one request's answers out of the next check. Having a list
        // and not a flag also exposes a second answer to the same request.
        return std::exchange(answers, {});
    }

    Answers answers;
    AdCallback note = [this](bool isSuccess) { answers.push_back(isSuccess); };
};

TEST_F(AdShowingTest, EveryRewardedRequestIsAnsweredOnceAndTrueOnlyWhenEarned) {
    Boot();
    EXPECT_EQ(WatchRewarded(), Answers{false}) << "before mediation has started";
    EXPECT_THAT(overlay->toasts, ElementsAre("No Ads Available!"));

    // A request without an ad brings the toast, whereas an ad that fails to show is answered with
    // false and no toast.
    for (const Mode mode : {Mode::FILL, Mode::SKIP, Mode::FAIL, Mode::FILL, Mode::NONE}) {
        scripted.ads.mode = mode;
        overlay->toasts.clear();
        EXPECT_EQ(WatchRewarded(), Answers{mode == Mode::FILL}) << static_cast<int>(mode);
        EXPECT_EQ(overlay->toasts.size(), mode == Mode::NONE ? 1u : 0u);
    }
    EXPECT_EQ(Count(ATTRIBUTION, "af_rewarded_ad_eligible"), 5);
    // The two filled ads and the skipped one were displayed; the failed and the missing one were
    // not.
    EXPECT_EQ(Count(ATTRIBUTION, "af_rewarded_ad_displayed"), 3);
}

TEST_F(AdShowingTest, TheHouseAdHoldsTheGameAndPaysOnlyAfterItsCountdown) {
    scripted.ads.mode = Mode::WAIT;
    Launch();
    const double before = Time::Now();
    AskRewarded();
    Wait(2.8);
    // Game time stands still under the ad, although 2.8 seconds have been waited.
    EXPECT_EQ(Time::Now(), before);
    EXPECT_TRUE(UiQuery::IsOverUi({1, 1}));
    Press("HouseAdView.OnClickClose");
    EXPECT_FALSE(UiQuery::IsOverUi({1, 1}));
    EXPECT_EQ(AwaitAnswers(), Answers{false});
    EXPECT_GT(Time::Now(), before);

    AskRewarded();
    Wait(3.1);
    // The end of the countdown alone pays nothing: the answer comes with the press on continue.
    EXPECT_THAT(answers, IsEmpty());
    Press("HouseAdView.OnClickContinue");
    EXPECT_EQ(AwaitAnswers(), Answers{true});
}

TEST_F(AdShowingTest, QuittingDuringAnAdLeavesNothingForTheNextRun) {
    Launch();
    AskRewarded();
    Wait(1);
    // Starts a new run while the ad is up. Its callback belongs to the run that ended and must not
    // be called in this one.
    Launch();
    EXPECT_THAT(AwaitAnswers(), IsEmpty());
    EXPECT_EQ(WatchRewarded(), Answers{true});
}

TEST_F(AdShowingTest, InterstitialsArePacedByGameTimeSinceAnyAdClosed) {
    Launch();
    Time::SetScale(0);
    Wait(INTERVAL);
    Time::SetScale(1);
    EXPECT_THAT(WatchInterstitial(), IsEmpty());
    // The 30 seconds at scale 0 did not count, so nearly the whole interval is still to go.
    EXPECT_EQ(Logged("Interstitial threshold not reacherd 29."), 1);

    Wait(INTERVAL);
    EXPECT_EQ(WatchInterstitial(), Answers{true});
    EXPECT_THAT(WatchInterstitial(), IsEmpty());

    Wait(INTERVAL);
    WatchRewarded();
    // Closing a rewarded ad restarts the interval too, so the 30 seconds waited before it no
    // longer help.
    EXPECT_THAT(WatchInterstitial(), IsEmpty());
}

TEST_F(AdShowingTest, AnInterstitialShowsBehindTheCoverWhichAlwaysLifts) {
    Launch();
    Wait(INTERVAL);
    scripted.ads.mode = Mode::NONE;
    EXPECT_EQ(WatchInterstitial(), Answers{false});
    scripted.ads.mode = Mode::FAIL;
    EXPECT_EQ(WatchInterstitial(), Answers{false});
    EXPECT_FALSE(overlay->isCovered);

    scripted.ads.mode = Mode::FILL;
    // Asked directly, since WatchInterstitial would finish the cover at once and hide the state
    // between cover and ad.
    MediationManager::Instance()->ShowInterstitials("finish_level_win", note);
    Wait(1);
    EXPECT_TRUE(overlay->isCovered) << "failures leave the pacing clock alone";
    EXPECT_EQ(scripted.ads.Showing(), nullptr);
    overlay->finishCover();
    EXPECT_EQ(AwaitAnswers(), Answers{true});
    EXPECT_FALSE(overlay->isCovered);
}

TEST_F(AdShowingTest, TheGateSparesEarlyLevelsPayersAndThoseWhoWatchedInAListedLevel) {
    struct Case {
        int level;
        bool isNoAds;
        bool hasWatched;
        bool shows;
    };
    // Takes the pacing out, so that the gate alone decides.
    scripted.remote.values["ads_interval"] = "0";
    scripted.remote.values["skip_inter_if_rewarded_config"] = R"({"Level":[12],"RangeStartID":20,"RangeEndID":30})";
    Launch();
    // A watched ad spares the player only in a listed level: 12 is listed and 30 closes the range,
    // so both are spared, while 10 and 31 lie outside. Level 20 is in the range but nothing was
    // watched there.
    for (const Case& with : {Case{9, false, false, false}, Case{10, false, true, true}, Case{11, true, false, false},
                             Case{12, false, true, false}, Case{20, false, false, true}, Case{30, false, true, false},
                             Case{31, false, true, true}}) {
        UserData::SetCurrentLevel(with.level);
        UserData::SetIsNoAds(with.isNoAds);
        // Starts the level afresh, so that the ad watched in level 12 does not count for level 20.
        LevelStatistics::Instance().LogLevelStart("normal", 0);
        if (with.hasWatched) WatchRewarded();
        EXPECT_EQ(WatchInterstitial(), with.shows ? Answers{true} : Answers{}) << with.level;
    }

    // A config that cannot be parsed must not hold interstitials back.
    store.SetString("skip_inter_if_rewarded_config", "{broken");
    EXPECT_EQ(WatchInterstitial(), Answers{true});
}

TEST_F(AdShowingTest, OnlyTheFirstTwentyInterstitialsAreNumbered) {
    scripted.remote.values["ads_interval"] = "0";
    // The first show becomes number 20 and still gets its numbered event; the second, number 21,
    // gets none.
    store.SetInt("af_inters_displayed_times", 19);
    Launch();
    // Drops what the launch recorded, as the list below must match exactly.
    scripted.records.clear();
    WatchInterstitial();
    WatchInterstitial();
    EXPECT_THAT(
        Names(ATTRIBUTION),
        ElementsAre("af_inters_ad_eligible", "af_inters_displayed", "af_inters_displayed_20_times",
                    "af_inters_api_called", "af_inters_ad_eligible", "af_inters_displayed", "af_inters_api_called"));
    EXPECT_EQ(scripted.UserProperty("inter_count"), "2");
    EXPECT_EQ(scripted.UserProperty("first_revenue_inter"), "0");
}

TEST_F(AdShowingTest, RevenueGoesToBothServicesAndTheFirstIsRemembered) {
    Launch();
    scripted.ads.revenue = 0.0125;
    WatchRewarded();
    scripted.ads.revenue = 0.5;
    WatchRewarded();

    EXPECT_EQ(LastEvent("ad_impression"), (AnalyticsParams{{"ad_platform", "tindrel_house"},
                                                           {"ad_network", "house"},
                                                           {"ad_unit_id", "R3"},
                                                           {"ad_format", "REWARDED"},
                                                           {"value", 0.5},
                                                           {"currency", "USD"},
                                                           {"placement", "x2_coin"}}));
    // The second report is the one compared, at index 1. Both services get the same sale under
    // different keys, such as "value" here called "revenue".
    EXPECT_EQ(scripted.Reported(Record::Kind::AD_REVENUE).at(1).params,
              (AnalyticsParams{{"network", "house"},
                               {"network_type", "tindrel_house"},
                               {"revenue", 0.5},
                               {"currency", "USD"},
                               {"ad_unit", "R3"},
                               {"ad_type", "REWARDED"},
                               {"placement", "x2_coin"}}));
    EXPECT_EQ(scripted.UserProperty("rewarded_count"), "2");
    // Keeps the 0.0125 of the first ad, although the second brought 0.5.
    EXPECT_EQ(scripted.UserProperty("first_revenue_reward"), "0.0125");
}

TEST_F(AdShowingTest, AnImpressionBeforeReadinessWaitsForAnalyticsOnly) {
    Boot();
    Step();
    scripted.ads.Events(AdFormat::BANNER).revenuePaid.Raise({.adUnitId = "B"});
    EXPECT_EQ(Count(Record::Kind::AD_REVENUE, "ad_revenue"), 1);
    // The ad revenue report has gone out already, while the analytics event is held back and
    // follows with the next step.
    EXPECT_THAT(LastEvent("ad_impression"), IsEmpty());
    Step();
    EXPECT_THAT(LastEvent("ad_impression"), testing::Contains(AnalyticsParam{"placement", "gameplay"}));
}

}  // namespace
}  // namespace tindrel::QuorvaneSDK
