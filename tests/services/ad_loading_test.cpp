/*
 * Checks which ad units are requested, in what order and after what delays, using scripted ads
 * that fill or fail on demand. With bid floors on, a format walks its list of units from first to
 * last and begins again; with them off, it asks for the last unit alone. The tests read the
 * recorded loads in two ways, as a string of unit ids and as the waits between a failure and the
 * next request.
 */
#include "services/sdk/mediation_manager.h"
#include "services/services_fixture.h"

namespace tindrel::QuorvaneSDK {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdLoadingTest : public ServicesFixture {
protected:
    // Every delay of the back-off is a whole number of these frames.
    AdLoadingTest() { framesPerSecond = 16; }

    void UseBidFloors() {
        scripted.remote.values["enable_bidfloor_interstitial"] = "true";
        scripted.remote.values["enable_bidfloor_rewarded"] = "true";
    }

    /// The units asked for, side by side.
    std::string Loads(AdFormat format) const {
        std::string units;
        // Ids are joined without a separator, so R1 and then R2 reads as "R1R2".
        for (const auto& load : scripted.ads.loads) units += load.format == format ? load.adUnitId : "";
        return units;
    }

    /// The game time between a failure and the next load, for the first so many failures.
    std::vector<double> Waits(AdFormat format, std::size_t count) const {
        // A count of n waits needs n + 1 loads of the format; with fewer, at() throws and the test
        // fails.
        std::vector<double> times;
        for (const auto& load : scripted.ads.loads) {
            if (load.format == format) times.push_back(load.time);
        }
        // A failure is told in the pump after the request, when the clock shows the request's frame; or, for a request
        // made in a pump, the frame after it.
        std::vector<double> waits;
        const double frame = 1.0 / framesPerSecond;
        for (std::size_t i = 0; i < count; ++i) {
            // A wait of 0 means the next load was requested in the very pump that told the
            // failure. At 16 frames a second, a first retry 0.1875 seconds after its request gives
            // 0.1875 - 0.0625 = 0.125.
            const bool wasMadeInAPump = i == 0 || waits.back() == 0;
            waits.push_back(times.at(i + 1) - times[i] - (wasMadeInAPump ? frame : 0));
        }
        return waits;
    }
};

TEST_F(AdLoadingTest, WithoutBidFloorsOnlyTheCatchAllUnitsAreUsed) {
    scripted.ads.mode = ScriptedAds::Mode::NONE;
    Launch();
    Wait(20);
    EXPECT_THAT(scripted.ads.Configured().adUnitIds, ElementsAre("I2", "R3", "B", "M"));
    EXPECT_THAT(scripted.ads.Configured().extraParameters, IsEmpty());
    EXPECT_THAT(Loads(AdFormat::INTERSTITIAL), testing::MatchesRegex("(I2)+"));
    // The delay doubles with each full pass over the configured list, even though one unit is in
    // use: two interstitial units double it at failures 2 and 4, three rewarded units at failures
    // 3 and 6.
    EXPECT_THAT(Waits(AdFormat::INTERSTITIAL, 5), ElementsAre(1, 2, 2, 4, 4));
    EXPECT_THAT(Waits(AdFormat::REWARDED, 6), ElementsAre(0.125, 0.125, 0.25, 0.25, 0.25, 0.5));
}

TEST_F(AdLoadingTest, WithBidFloorsThreePassesGoAtOnceAndThenEachWaitsTwiceAsLong) {
    UseBidFloors();
    scripted.ads.mode = ScriptedAds::Mode::NONE;
    Launch();
    Wait(400);
    EXPECT_THAT(Loads(AdFormat::REWARDED), testing::StartsWith("R1R2R3R1R2R3R1R2R3R1R2R3"));
    // Failures 1 to 5 are retried at once. The sixth ends the third pass and waits 8 seconds, and
    // from 64 the delay grows no further. These waits add up to 304 seconds, hence the 400 above.
    EXPECT_THAT(Waits(AdFormat::INTERSTITIAL, 14), ElementsAre(0, 0, 0, 0, 0, 8, 8, 16, 16, 32, 32, 64, 64, 64));
    EXPECT_THAT(Waits(AdFormat::REWARDED, 27),
                testing::ElementsAreArray(
                    {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 4, 4, 4, 8, 8, 8, 16, 16, 16, 32, 32, 32, 32}));
}

TEST_F(AdLoadingTest, AFillKeepsItsTierUntilTheAdHasClosed) {
    UseBidFloors();
    scripted.ads.unfilledUnits = {"R1"};
    Launch();
    MediationManager::Instance()->ShowRewarded("buy_coin");
    Wait(4);
    EXPECT_EQ(scripted.ads.shows.at(0).adUnitId, "R2");
    // R1 fails and R2 fills, so R3 is not asked. After the ad has closed the walk begins again at
    // R1.
    EXPECT_EQ(Loads(AdFormat::REWARDED), "R1R2R1R2");
}

TEST_F(AdLoadingTest, AFillStartsTheBackOffAfresh) {
    scripted.ads.mode = ScriptedAds::Mode::NONE;
    Launch();
    Wait(100);
    scripted.ads.mode = ScriptedAds::Mode::FILL;
    // Long enough for a pending retry to come due and fill, as the delay has grown far beyond its
    // first value by now.
    Wait(40);
    MediationManager::Instance()->ShowRewarded("buy_coin");
    scripted.ads.mode = ScriptedAds::Mode::NONE;
    // Waits treats the first load in the list as the first request, so the list must start with
    // the one made after the ad.
    scripted.ads.loads.clear();
    Wait(5);
    EXPECT_THAT(Waits(AdFormat::REWARDED, 1), ElementsAre(0.125));
}

TEST_F(AdLoadingTest, TiersAreAnnouncedWithoutBlanksOrRepeats) {
    UseBidFloors();
    scripted.settings.androidAdUnits = {{"A", "", "B"}, {"B", "C"}, "", "A"};
    Launch();
    const HouseAds::Configuration& told = scripted.ads.Configured();
    EXPECT_THAT(told.adUnitIds, ElementsAre("A", "B", "C"));
    EXPECT_EQ(told.extraParameters.at("disable_b2b_ad_unit_ids"), "A,B,C");
    EXPECT_EQ(told.extraParameters.at("C/disable_auto_retries"), "true");
    EXPECT_EQ(told.userId, "USER_ID");
}

TEST_F(AdLoadingTest, AFormatWithNoUnitsOrSwitchedOffNeverLoads) {
    scripted.settings.androidAdUnits.rewarded.clear();
    // The emptied list stops rewarded ads alone; this switch keeps the other formats from loading
    // too.
    store.SetInt("mediation_enable_ad", 0);
    Launch();
    EXPECT_EQ(Logged("RewardedAds key empty, Aborting"), 1);
    EXPECT_THAT(scripted.ads.loads, IsEmpty());
}

}  // namespace
}  // namespace tindrel::QuorvaneSDK
