/*
 * Launches the game on prepared saves and attribution reports, then reads back the saved values
 * and the analytics record. Saves carry over from launch to launch within a test, which is how
 * once-per-install behaviour shows. The frame rate test stands apart and calls a static function
 * on a table of rates.
 */
#include "engine/core/display.h"
#include "gameplay/flow/game_manager.h"
#include "support/game_fixture.h"

namespace tindrel {
namespace {

class StartUpTest : public GameFixture {
protected:
    // The report has to be in place before the launch; the second of waiting leaves time for it to
    // be handled.
    void LaunchWithConversion(std::string json) {
        Services().attribution.conversion = ConversionReport{.text = std::move(json)};
        Run("launch\n wait 1");
    }

    std::size_t TimesSet(std::string_view property) {
        return Services().Reported(Record::Kind::USER_PROPERTY, property).size();
    }
};

TEST(FrameRateTest, AHighRefreshRateIsDividedDownAndAnOddOneGivesSixty) {
    // 144 is halved to 72 and 180 is divided by three to give 60, while 50 and 0 end at 60.
    const std::pair<int, int> rates[] = {{59, 60},  {72, 72},   {90, 90},  {119, 60}, {144, 72}, {165, 165},
                                         {180, 60}, {200, 100}, {240, 60}, {50, 60},  {0, 60}};
    for (const auto& [hertz, frames] : rates) EXPECT_EQ(GameManager::NormalizeRefreshRate(hertz), frames) << hertz;
}

TEST_F(StartUpTest, EachLaunchIsCountedAndResumesAtTheUnlockedLevel) {
    Run("set CurrentLevel 4\n set UnlockLevel 5\n launch\n launch");
    EXPECT_EQ(Get("CurrentLevel"), "5");
    EXPECT_EQ(Get("SessionCount"), "2");
    EXPECT_EQ(Get("lastTotalLevel"), "600");
    const Display::Wishes& wishes = Display::Get().wishes;
    EXPECT_TRUE(wishes.keepAwake && wishes.multiTouch && !wishes.verticalSync);
}

TEST_F(StartUpTest, WhatIsUnknownOfTheInstallIsReportedOnlyOnce) {
    for (int launch = 0; launch < 2; ++launch) {
        LaunchWithConversion(R"({"af_status": " Non-organic ", "media_source": "Some Network"})");
    }
    EXPECT_EQ(Services().UserProperty("af_status"), "non_organic");
    EXPECT_EQ(Services().UserProperty("ua_network"), "some_network");
    EXPECT_EQ(Services().UserProperty("ua_campaign"), "unknown");
    // The known network is set on both launches, the missing campaign as "unknown" on the first
    // alone.
    EXPECT_EQ(TimesSet("ua_network"), 2u);
    EXPECT_EQ(TimesSet("ua_campaign"), 1u);
    EXPECT_EQ(Events("af_call_back").size(), 1u);
    EXPECT_EQ(Events("af_call_back_filter").size(), 0u);
}

TEST_F(StartUpTest, TheTrackedCampaignIsKnownByNameOrIdAndReportedOnceAnInstall) {
    LaunchWithConversion(R"({"af_status": "x", "campaign": "TINDRELSHOOTER CPI-adROAS_D28_0402"})");
    LaunchWithConversion(R"({"af_status": "x", "campaign_id": 1829096})");
    EXPECT_EQ(Events("af_call_back_filter").size(), 1u);

    // Resetting the saved flag lets the event go out again, although the report is still the one
    // with the id.
    Run("set ReceiveTrackingCampaign 0\n launch\n wait 1");
    EXPECT_EQ(Events("af_call_back_filter").size(), 2u);
}

}  // namespace
}  // namespace tindrel
