// The remote keys are spelt once, in QV_Config, and the defaults file and the docs' table list the same keys. A key
// that is read but listed nowhere would quietly read as 0, false or empty for every player.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "services/sdk/qv_config.h"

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
    std::ifstream docs(ROOT / "docs/remote-and-events.md");
    std::set<std::string> keys;
    bool inSection = false;
    const std::regex quoted("`([a-zA-Z0-9_]+)`");
    for (std::string line; std::getline(docs, line);) {
        if (line.starts_with("## ")) inSection = line == "## Remote values";
        if (!inSection || !line.starts_with("| `")) continue;
        const std::string firstCell = line.substr(0, line.find('|', 1));
        for (std::sregex_iterator it(firstCell.begin(), firstCell.end(), quoted), end; it != end; ++it) {
            keys.insert((*it)[1]);
        }
    }
    return keys;
}

TEST(RemoteKeysTest, TheCodeTheDefaultsAndTheDocsListTheSameKeysWithTheSameTypes) {
    const std::map<std::string, std::string> listed = Listed();
    EXPECT_EQ(InDefaultsFile(), listed);

    std::set<std::string> names;
    for (const auto& [name, type] : listed) names.insert(name);
    EXPECT_EQ(InDocs(), names);
}

// A key that is not in the list can only be spelt by hand, as an explicit RemoteKey<T>{"..."} or a constant declared
// as RemoteKey<T> NAME{"..."}; the game's code never does that, not even beside the list.
TEST(RemoteKeysTest, NoCodeOutsideTheListSpellsAKey) {
    const std::regex handMade(R"(RemoteKey<[^>]*>\s*(\w+\s*)?[{(]\s*")");
    std::vector<std::string> offenders;
    for (const auto& file : std::filesystem::recursive_directory_iterator(ROOT / "src")) {
        if (!file.is_regular_file()) continue;
        if (std::regex_search(ReadFile(file.path()).value_or(""), handMade)) offenders.push_back(file.path());
    }
    EXPECT_THAT(offenders, testing::IsEmpty());
}

}  // namespace
}  // namespace tindrel::QuorvaneSDK
