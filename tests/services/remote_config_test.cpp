#include <limits>

#include "services/sdk/analytics_manager.h"
#include "services/sdk/qv_data.h"
#include "services/services_fixture.h"

namespace tindrel::QuorvaneSDK {
namespace {

using RemoteConfigTest = ServicesFixture;

TEST_F(RemoteConfigTest, APlayerWithNoNetworkHasTheWholeGame) {
    scripted.SetNetwork(false);
    Launch();
    World::Get().ReplaceScene([](Node&) {});

    for (const char* key : {"hien_qc", "see_the_board", "reward_in_no_space", "rating_popup"}) {
        EXPECT_TRUE(QV_Data::GetBoolData(key)) << key;
    }
    const std::pair<const char*, int> numbers[] = {{"level_show_inter", 10},    {"ads_interval", 90},
                                                   {"booster_reward_nums", 1},  {"level_RW_xcoins", 5},
                                                   {"belt_speed_end_game", 50}, {"endgame_speedup_min_level", 1},
                                                   {"rating_location", 16},     {"direct_to_gameplay_min_level", 0}};
    for (const auto& [key, value] : numbers) EXPECT_EQ(QV_Data::GetIntData(key), value) << key;
    EXPECT_EQ(Logged("remote_defaults.json") + Logged("not found!"), 0);
    EXPECT_FALSE(scripted.ads.loads.empty());
}

TEST_F(RemoteConfigTest, FetchedValuesAreStoredByTypeAndOutlastRunsThatBringNone) {
    scripted.remote.body = R"({"ads_interval": 7.99, "theme_index": -1.5, "coin_reward": 1e30, "belt_speed": "30",
                               "hien_qc": false, "level_testing_config": {"Suffix": "_b"}, "unlisted": 4})";
    const auto expectFetchedValues = [] {
        EXPECT_EQ(QV_Data::GetIntData("ads_interval"), 7);
        EXPECT_EQ(QV_Data::GetIntData("theme_index"), -1);
        EXPECT_EQ(QV_Data::GetIntData("coin_reward"), std::numeric_limits<int>::max());
        EXPECT_EQ(QV_Data::GetIntData("belt_speed"), 30);
        EXPECT_FALSE(QV_Data::GetBoolData("hien_qc"));
        EXPECT_EQ(QV_Data::GetStringData("level_testing_config"), R"({"Suffix":"_b"})");
        EXPECT_EQ(QV_Data::GetIntData("level_show_inter"), 10) << "the service does not hold it";
    };
    Launch();
    expectFetchedValues();
    EXPECT_FALSE(store.Has("unlisted"));

    for (const char* body :
         {"{}", "{broken", R"({"ads_interval": "soon", "hien_qc": [true], "level_testing_config": 5})"}) {
        SCOPED_TRACE(body);
        scripted.remote.body = body;
        Launch();
        expectFetchedValues();
    }
    EXPECT_EQ(Logged("is of the wrong type"), 3);
}

TEST_F(RemoteConfigTest, AKeyReadsAsNeutralBeforeTheDefaultsLoadOrWhenTheyLackIt) {
    Boot();
    EXPECT_EQ(QV_Data::GetIntData("ads_interval"), 0);
    Step();
    EXPECT_EQ(QV_Data::GetIntData("ads_interval"), 90);

    store.SetInt("Ads_Interval", 1);
    EXPECT_FALSE(QV_Data::GetBoolData("Ads_Interval"));
    EXPECT_EQ(Logged("====> Quorvane SDK: Fetching Remote Config Data Key Ads_Interval not found!"), 1);
}

TEST_F(RemoteConfigTest, AMalformedDefaultCostsOneLogLineAndNothingElse) {
    assets.Write("data/remote_defaults.json", R"([
        {"name": "bad", "type": "NUMBER", "default": "5x"},
        {"name": "stored", "type": "NUMBER", "default": 5},
        {"name": "untyped", "type": "FLOAT", "default": "1"},
        {"name": "twice", "type": "NUMBER", "default": "1"},
        {"name": "twice", "type": "NUMBER", "default": "2"},
        {"name": "loud", "type": "BOOLEAN", "default": "TRUE"},
        {"name": "yes", "type": "BOOLEAN", "default": "yes"}])");
    store.SetInt("stored", 8);
    Launch();
    EXPECT_EQ(QV_Data::GetIntData("bad"), 0);
    EXPECT_EQ(QV_Data::GetIntData("stored"), 8);
    EXPECT_EQ(QV_Data::GetIntData("twice"), 1);
    EXPECT_TRUE(QV_Data::GetBoolData("loud"));
    EXPECT_FALSE(QV_Data::GetBoolData("yes"));
    EXPECT_EQ(Logged("remote_defaults.json"), 3);
}

TEST_F(RemoteConfigTest, WithoutDefaultsNothingIsCopiedAndAdsNeverStart) {
    assets.Write("data/remote_defaults.json", "not JSON");
    scripted.remote.values["ads_interval"] = "5";
    Launch();
    EXPECT_EQ(Logged("Remote Config not set"), 2);
    EXPECT_FALSE(store.Has("ads_interval"));
    EXPECT_TRUE(scripted.consent.requests.empty());
}

class Probe final : public QV_Singleton<Probe> {};

TEST_F(RemoteConfigTest, AManagerIsMadeOnDemandButNeverAgainOnceDestroyed) {
    EXPECT_FALSE(Probe::Exists());
    const Ref<Probe> probe = Probe::Instance();
    EXPECT_EQ(probe->Self().Name, "Probe");
    probe->Reset();
    EXPECT_FALSE(Probe::Exists());
    EXPECT_EQ(Probe::Instance(), probe);

    probe->Self().DestroyNow();
    EXPECT_EQ(Probe::Instance(), nullptr);
}

}  // namespace
}  // namespace tindrel::QuorvaneSDK
