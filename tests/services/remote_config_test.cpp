/*
 * Checks where a setting's value comes from: the packaged defaults, which also say which keys
 * exist and of what type, the values fetched on top of them, and the store that carries them to
 * later runs. The tests alter the scripted fetch or the defaults file, launch, and then read
 * through QV_Data with typed keys. Bad input must leave the earlier value in place and show up in
 * the log. The last test covers the singleton base, with its rule that a destroyed manager is not
 * made again.
 */
#include <limits>

#include <gtest/gtest-spi.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "services/sdk/analytics_manager.h"
#include "services/sdk/qv_data.h"
#include "services/sdk/qv_utils.h"
#include "services/services_fixture.h"
#include "services/unlisted_keys.h"

namespace tindrel::QuorvaneSDK {
namespace {

using RemoteConfigTest = ServicesFixture;

/// The packaged defaults by key, each as its type reads: {"hien_qc": true, "ads_interval": 90, ...}.
nlohmann::json PackagedDefaults() {
    nlohmann::json defaults = nlohmann::json::object();
    const auto file = nlohmann::json::parse(ReadFile(Assets::PackagedFolder() / "data/remote_defaults.json").value());
    for (const auto& entry : file) {
        const std::string text = entry.at("default");
        const std::string type = entry.at("type");
        nlohmann::json& value = defaults[entry.at("name").get<std::string>()];
        if (type == "BOOLEAN") {
            // Converted by the game's own function, so the expected value follows the same rules
            // as the one read.
            value = QV_Utils::StringToBool(text);
        } else if (type == "NUMBER") {
            // Throws on text that does not start with a number, which fails the test instead of
            // passing over a bad packaged default.
            value = std::stoi(text);
        } else {
            value = text;
        }
    }
    return defaults;
}

TEST_F(RemoteConfigTest, APlayerWithNoNetworkHasTheWholeGame) {
    scripted.SetNetwork(false);
    Launch();
    World::Get().ReplaceScene([](Node&) {});

    const nlohmann::json defaults = PackagedDefaults();
    for (const auto& [name, value] : defaults.items()) {
        if (value.is_boolean()) {
            EXPECT_EQ(QV_Data::GetBoolData(UnlistedKeys::Of<bool>(name)), value.get<bool>()) << name;
        } else if (value.is_number()) {
            EXPECT_EQ(QV_Data::GetIntData(UnlistedKeys::Of<int>(name)), value.get<int>()) << name;
        } else {
            EXPECT_EQ(QV_Data::GetStringData(UnlistedKeys::Of<std::string>(name)), value.get<std::string>()) << name;
        }
    }
    // Adds two counts that must both be 0: complaints about the defaults file and reads of missing
    // keys.
    EXPECT_EQ(Logged("remote_defaults.json") + Logged("not found!"), 0);
    EXPECT_FALSE(scripted.ads.loads.empty());
}

TEST_F(RemoteConfigTest, FetchedValuesAreStoredByTypeAndOutlastRunsThatBringNone) {
    // Fractions are cut toward zero, 7.99 to 7 and -1.5 to -1, and 1e30 is held at the largest
    // int. The text "30" is taken as a number, the object is stored as compact JSON text, and a
    // key without a default is dropped.
    scripted.remote.body = R"({"ads_interval": 7.99, "theme_index": -1.5, "coin_reward": 1e30, "belt_speed": "30",
                               "hien_qc": false, "level_testing_config": {"Suffix": "_b"}, "unlisted": 4})";
    const auto expectFetchedValues = [] {
        EXPECT_EQ(QV_Data::GetIntData(QV_Config::REMOTE_ADS_INTER_TIME), 7);
        EXPECT_EQ(QV_Data::GetIntData(QV_Config::REMOTE_THEME_INDEX), -1);
        EXPECT_EQ(QV_Data::GetIntData(QV_Config::REMOTE_COIN_REWARD), std::numeric_limits<int>::max());
        EXPECT_EQ(QV_Data::GetIntData(QV_Config::REMOTE_BELT_SPEED), 30);
        EXPECT_FALSE(QV_Data::GetBoolData(QV_Config::REMOTE_ADS_ENABLED));
        EXPECT_EQ(QV_Data::GetStringData(QV_Config::REMOTE_LEVEL_TESTING_CONFIG), R"({"Suffix":"_b"})");
        EXPECT_EQ(QV_Data::GetIntData(QV_Config::REMOTE_LEVEL_SHOW_INTER), PackagedDefaults()["level_show_inter"])
            << "the service does not hold it";
    };
    Launch();
    expectFetchedValues();
    EXPECT_FALSE(store.Has("unlisted"));

    // An empty body, a broken one and one with three values of the wrong type. None may disturb
    // what the first launch stored, and only the last adds wrong type lines, one for each of its
    // values.
    for (const char* body :
         {"{}", "{broken", R"({"ads_interval": "soon", "hien_qc": [true], "level_testing_config": 5})"}) {
        SCOPED_TRACE(body);
        scripted.remote.body = body;
        Launch();
        expectFetchedValues();
    }
    EXPECT_EQ(Logged("is of the wrong type"), 3);
}

// Such a read fails the test that makes it, unless the test expects it, as this one does.
TEST_F(RemoteConfigTest, AKeyReadsAsNeutralBeforeTheDefaultsLoadOrWhenTheyLackIt) {
    // Boots without a step, since the defaults are loaded in the first one.
    Boot();
    int early = -1;
    EXPECT_NONFATAL_FAILURE(early = QV_Data::GetIntData(QV_Config::REMOTE_ADS_INTER_TIME),
                            "Key ads_interval not found!");
    EXPECT_EQ(early, 0);
    Step();
    EXPECT_EQ(QV_Data::GetIntData(QV_Config::REMOTE_ADS_INTER_TIME), PackagedDefaults()["ads_interval"]);

    // Keys are case-sensitive, and a stored value does not make a key known: the 1 kept under this
    // spelling is not read as true, because the defaults list only "ads_interval".
    store.SetInt("Ads_Interval", 1);
    bool unlisted = true;
    EXPECT_NONFATAL_FAILURE(unlisted = QV_Data::GetBoolData(UnlistedKeys::Of<bool>("Ads_Interval")), "Ads_Interval");
    EXPECT_FALSE(unlisted);
    EXPECT_EQ(Logged("====> Quorvane SDK: Fetching Remote Config Data Key Ads_Interval not found!"), 1);
}

TEST_F(RemoteConfigTest, AMalformedDefaultCostsOneLogLineAndNothingElse) {
    // After the packaged ones, which the services read as they start.
    auto defaults = nlohmann::json::parse(ReadFile(Assets::PackagedFolder() / "data/remote_defaults.json").value());
    for (auto& entry : nlohmann::json::parse(R"([
             {"name": "bad", "type": "NUMBER", "default": "5x"},
             {"name": "stored", "type": "NUMBER", "default": 5},
             {"name": "untyped", "type": "FLOAT", "default": "1"},
             {"name": "twice", "type": "NUMBER", "default": "1"},
             {"name": "twice", "type": "NUMBER", "default": "2"},
             {"name": "loud", "type": "BOOLEAN", "default": "TRUE"},
             {"name": "yes", "type": "BOOLEAN", "default": "yes"}])")) {
        defaults.push_back(std::move(entry));
    }
    assets.Write("data/remote_defaults.json", defaults.dump());
    // Stored before the launch, so a malformed default must not cost the player the value already
    // kept.
    store.SetInt("stored", 8);
    Launch();
    EXPECT_EQ(QV_Data::GetIntData(UnlistedKeys::Of<int>("bad")), 0);
    EXPECT_EQ(QV_Data::GetIntData(UnlistedKeys::Of<int>("stored")), 8);
    // Of two defaults with the same name the first one holds.
    EXPECT_EQ(QV_Data::GetIntData(UnlistedKeys::Of<int>("twice")), 1);
    EXPECT_TRUE(QV_Data::GetBoolData(UnlistedKeys::Of<bool>("loud")));
    // Only the word true, in whatever case the entry above uses, turns a switch on; "yes" reads as
    // false.
    EXPECT_FALSE(QV_Data::GetBoolData(UnlistedKeys::Of<bool>("yes")));
    EXPECT_EQ(Logged("remote_defaults.json"), 3);
}

TEST_F(RemoteConfigTest, WithoutDefaultsNothingIsCopiedAndAdsNeverStart) {
    assets.Write("data/remote_defaults.json", "not JSON");
    scripted.remote.values["ads_interval"] = "5";
    Launch();
    EXPECT_EQ(Logged("Remote Config not set"), 2);
    EXPECT_FALSE(store.Has("ads_interval"));
    // Consent is not even requested without the defaults, and ads wait for consent.
    EXPECT_TRUE(scripted.consent.requests.empty());
}

// A manager type of its own, so that destroying it leaves the managers of the services alone.
class Probe final : public QV_Singleton<Probe> {};

TEST_F(RemoteConfigTest, AManagerIsMadeOnDemandButNeverAgainOnceDestroyed) {
    EXPECT_FALSE(Probe::Exists());
    const Ref<Probe> probe = Probe::Instance();
    EXPECT_EQ(probe->Self().Name, "Probe");
    probe->Reset();
    EXPECT_FALSE(Probe::Exists());
    // Reset only forgets the instance. The next call finds the living one again and makes no
    // second.
    EXPECT_EQ(Probe::Instance(), probe);

    probe->Self().DestroyNow();
    // Null, not a fresh manager: callers that run after the destruction have to expect it.
    EXPECT_EQ(Probe::Instance(), nullptr);
}

}  // namespace
}  // namespace tindrel::QuorvaneSDK
