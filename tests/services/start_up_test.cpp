/*
 * Takes the services through start-up on working and failing platforms and checks the order of the
 * steps and which of them stay undone. Each test scripts the platform before the Boot or Launch
 * that is to meet it, and subscribes between Boot and Step where an event is raised during
 * start-up. Waits turn into frame counts at framesPerSecond, so the tests with long waits lower
 * that rate.
 */
#include "foundation/event_manager.h"
#include "services/sdk/analytics_manager.h"
#include "services/sdk/attribution_component.h"
#include "services/sdk/sdk_manager.h"
#include "services/services_fixture.h"

namespace tindrel::QuorvaneSDK {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Record::Kind;
using StartUpTest = ServicesFixture;

TEST_F(StartUpTest, AdsStartOnlyAfterBothFetchesTheCopyAndConsent) {
    scripted.remote.values["ads_interval"] = "5";
    Boot();
    SDKManager::AddTrackingEvent("early");
    Step(START_UP_FRAMES);

    auto line = log.begin();
    for (const char* step :
         {"Remote Config setup success", "Analytics event: early", "Fetching data...", "==========> Get Remote Config",
          "variable: ads_interval, value: 5, type Number", "checking consent", "SDK: InitializeMediation",
          "Check QC Done, value t", "initialize mediation completed", "Initialize RewardedAds",
          "Initialize InterstitialAds"}) {
        // Each search resumes at the line found last, so the steps must come in this order, though
        // other lines may stand between them.
        line = std::find_if(line, log.end(), testing::Matches(testing::HasSubstr(step)));
        ASSERT_NE(line, log.end()) << step;
    }
    Wait(5);
    EXPECT_EQ(scripted.remote.fetches, 2);
}

TEST_F(StartUpTest, AFaultedFirstFetchOpensTheGateEarlyAndOnlyOnce) {
    scripted.SetNetwork(false);
    scripted.remote.values["hien_qc"] = "false";
    Boot();
    std::vector<bool> heard;
    int copies = 0;
    AnalyticsManager::OnRemoteConfigFetched->Subscribe(overlay, [&](bool isSuccess) {
        heard.push_back(isSuccess);
        // Set inside the callback, so the first fetch can fail while the next one stays pending
        // until the test clears the flag.
        scripted.remote.hangs = true;
    });
    EventManager::OnRemoteFetched->Subscribe(overlay, [&] { ++copies; });
    Step(START_UP_FRAMES);
    EXPECT_THAT(heard, ElementsAre(false));
    // The scripted false has not arrived yet, so ads load in spite of it.
    EXPECT_FALSE(scripted.ads.loads.empty()) << "the gate goes by a new install's own switch";

    scripted.SetNetwork(true);
    scripted.remote.hangs = false;
    Step(START_UP_FRAMES);
    EXPECT_THAT(heard, ElementsAre(false, true));
    EXPECT_EQ(copies, 1);
    // The fallback of -1 tells a key that was never stored from a stored false, which reads 0.
    EXPECT_EQ(store.GetInt("hien_qc", -1), 0);
    EXPECT_EQ(scripted.consent.requests.size(), 1u);
}

TEST_F(StartUpTest, UnavailableAnalyticsLeavesEverythingUnsentAndUnstarted) {
    scripted.analytics.dependencies = DependencyStatus::UNAVAILABLE;
    framesPerSecond = 10;
    Launch();
    SDKManager::AddTrackingEvent("lost");
    // At 10 frames a second this is 1300 frames. It also passes the two-minute session mark, so
    // even that event stays unsent.
    Wait(130);
    EXPECT_THAT(Names(EVENT), IsEmpty());
    EXPECT_EQ(scripted.remote.fetches, 0);
    EXPECT_THAT(scripted.consent.requests, IsEmpty());
}

TEST_F(StartUpTest, SessionMarksCountGameTime) {
    scripted.remote.values["hien_qc"] = "false";
    framesPerSecond = 10;
    Launch();
    Time::SetScale(0);
    Wait(60);
    Time::SetScale(1);
    // The 12 start-up frames gave 1.2 seconds and the 60 at scale 0 gave none, so this reaches
    // 119.2, just short of the 120 for session_2m. The 2 seconds after it pass the mark.
    Wait(118);
    EXPECT_THAT(Names(EVENT), IsEmpty());
    Wait(2);
    EXPECT_THAT(Names(EVENT), ElementsAre("session_2m"));
    Wait(40 * 60);
    EXPECT_THAT(Names(EVENT),
                ElementsAre("session_2m", "session_5m", "session_10m", "session_15m", "session_20m", "session_30m"));
}

TEST_F(StartUpTest, ConversionDataIsReadyOnlyWithAStatus) {
    const std::pair<std::optional<ConversionReport>, bool> cases[] = {
        {std::nullopt, true},
        {ConversionReport{.text = R"({"af_status": null, "campaign": "x"})"}, false},
        {ConversionReport{.text = "{broken"}, false},
        {ConversionReport{.success = false, .text = R"({"af_status": "Organic"})"}, false},
        {ConversionReport{.text = R"({"af_status": "Non-organic", "campaign_id": 1829096})"}, true},
    };
    Ref<AttributionComponent> attribution;
    for (const auto& [report, isReady] : cases) {
        scripted.attribution.conversion = report;
        Boot();
        // Each Boot makes a new component, so it is looked up and subscribed to again before the
        // frames that may raise the event.
        attribution = World::Get().Find<AttributionComponent>();
        int raised = 0;
        attribution->OnConversionDataReady.Subscribe(overlay, [&raised] { ++raised; });
        Step(START_UP_FRAMES);
        EXPECT_EQ(attribution->IsConversionDataReady(), isReady);
        EXPECT_EQ(raised, isReady ? 1 : 0);
    }
    EXPECT_EQ(attribution->ConversionData().at("campaign_id"), "1829096");
}

TEST_F(StartUpTest, OfflineOpensTheSettingsAtStartAndASecondOfGameTimeAfterEachReturn) {
    auto& opened = scripted.device.startedActivities;
    Launch();
    EXPECT_THAT(opened, IsEmpty());

    scripted.SetNetwork(false);
    scripted.device.apiLevel = 29;
    Launch();
    EXPECT_THAT(opened, ElementsAre("android.settings.panel.action.INTERNET_CONNECTIVITY"));

    opened.clear();
    scripted.device.apiLevel = 28;
    engine->SetFocus(true);
    // These 0.9 seconds fall short of the one needed, and losing focus drops them: neither the 2
    // seconds without focus nor the 2 at scale 0 open anything.
    Wait(0.9);
    engine->SetFocus(false);
    Wait(2);
    Time::SetScale(0);
    engine->SetFocus(true);
    Wait(2);
    EXPECT_THAT(opened, IsEmpty());
    Time::SetScale(1);
    Wait(1.1);
    EXPECT_THAT(opened, ElementsAre("android.settings.WIFI_SETTINGS"));
}

}  // namespace
}  // namespace tindrel::QuorvaneSDK
