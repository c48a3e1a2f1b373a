// The remote keys are spelt once, in QV_Config, and the defaults file and the docs' table list the same keys. A key
// that is read but listed nowhere would quietly read as 0, false or empty for every player.
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <type_traits>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "services/sdk/qv_config.h"
#include "support/docs_table.h"

namespace tindrel::QuorvaneSDK {
namespace {

const std::filesystem::path ROOT = std::filesystem::path(TINDREL_TEST_DIR).parent_path();

std::map<std::string, std::string> Listed() {
    std::map<std::string, std::string> keys;
    for (const ListedRemoteKey& key : QV_Config::REMOTE_KEYS) {
        EXPECT_TRUE(keys.emplace(key.name, key.type).second) << key.name << " is listed twice";
    }
    return keys;
}

std::map<std::string, std::string> InDefaultsFile() {
    std::map<std::string, std::string> keys;
    for (const auto& entry : nlohmann::json::parse(ReadFile(ROOT / "assets/data/remote_defaults.json").value())) {
        EXPECT_TRUE(keys.emplace(entry.at("name"), entry.at("type")).second) << entry.at("name") << " is there twice";
    }
    return keys;
}

/// The keys in the first column of the table under "Remote values".
std::set<std::string> InDocs() {
    const std::vector<std::string> keys = FirstColumnWords("docs/remote-and-events.md", "Remote values");
    return {keys.begin(), keys.end()};
}

TEST(RemoteKeysTest, TheCodeTheDefaultsAndTheDocsListTheSameKeysWithTheSameTypes) {
    const std::map<std::string, std::string> listed = Listed();
    EXPECT_EQ(InDefaultsFile(), listed);

    std::set<std::string> names;
    for (const auto& [name, type] : listed) names.insert(name);
    EXPECT_EQ(InDocs(), names);
}

// Only QV_Config::Listed makes a key, so one spelt by hand does not build: with braces or parens, as a constant or in
// place at the call, from a literal or from a name held elsewhere.
template <class Key>
concept BracedFromText = requires {
    Key{"shell_quite"};
};
static_assert(!BracedFromText<RemoteKey<bool>> && !BracedFromText<RemoteKey<int>> &&
              !BracedFromText<RemoteKey<std::string>>);
static_assert(!std::is_constructible_v<RemoteKey<bool>, const char*> &&
              !std::is_constructible_v<RemoteKey<bool>, std::string_view> &&
              !std::is_convertible_v<const char*, RemoteKey<bool>> &&
              !std::is_default_constructible_v<RemoteKey<bool>>);

// The way around the list is for the walk over the defaults file, which reads back each key that file has, and for
// the tests. Elsewhere, in code rather than comments, the game and its programs name it nowhere, not even beside the
// list, where only its definition stands.
TEST(RemoteKeysTest, OnlyTheDefaultsWalkReadsAKeyThatIsNotListed) {
    const std::regex unlisted(R"(\bUnlisted\b)");
    const std::filesystem::path walk = ROOT / "src/services/sdk/analytics_manager.cpp";
    const std::filesystem::path list = ROOT / "src/services/sdk/qv_config.h";
    std::vector<std::string> offenders;
    for (const char* folder : {"src", "devtools"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(ROOT / folder)) {
            if (!file.is_regular_file() || file.path() == walk) continue;
            std::istringstream text(ReadFile(file.path()).value_or(""));
            int number = 0;
            for (std::string line; std::getline(text, line);) {
                ++number;
                const std::string code = line.substr(0, line.find("//"));
                const bool isItsDefinition = file.path() == list && code.find("RemoteKey Unlisted(") != code.npos;
                if (std::regex_search(code, unlisted) && !isItsDefinition) {
                    offenders.push_back(fmt::format("{}:{}", file.path().string(), number));
                }
            }
        }
    }
    EXPECT_THAT(offenders, testing::IsEmpty())
        << "read a key through its constant of QV_Config, which REMOTE_KEYS lists";
}

}  // namespace
}  // namespace tindrel::QuorvaneSDK
