// The remote keys are spelt once, in QV_Config, and the defaults file and the docs' table list the same keys. A key
// that is read but listed nowhere would quietly read as 0, false or empty for every player.
#include <bit>
#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <type_traits>
#include <vector>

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
    std::set<std::string> keys;
    for (const std::string& key : FirstColumnWords("docs/remote-and-events.md", "Remote values")) {
        EXPECT_TRUE(keys.insert(key).second) << "docs/remote-and-events.md shows " << key << " twice";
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

// The way around the list takes a pass, and nothing but the defaults file's list and the tests can make one: a key
// past the list read anywhere else does not build, whatever the text around it.
template <class Key>
concept TakenByName = requires {
    Key::Unlisted("shell_quite");
};
template <class Pass>
concept MadeInPlace = requires {
    Pass{};
};
static_assert(!TakenByName<RemoteKey<bool>> && !TakenByName<RemoteKey<int>> && !TakenByName<RemoteKey<std::string>>);
template <class Pass>
concept MadeFromBytes = requires {
    std::bit_cast<Pass>(std::byte{});
};
static_assert(!MadeInPlace<UnlistedPass> && !MadeFromBytes<UnlistedPass> &&
              !std::is_default_constructible_v<UnlistedPass>);
// Nor is a pass that was never made taken, as one reached through a union or a cast is.
template <class Key>
concept TakesAnyPass = requires(const UnlistedPass& pass) {
    Key::Unlisted(pass, "shell_quite");
};
static_assert(!TakesAnyPass<RemoteKey<bool>> && !TakesAnyPass<RemoteKey<int>> && !TakesAnyPass<RemoteKey<std::string>>);

}  // namespace
}  // namespace tindrel::QuorvaneSDK
