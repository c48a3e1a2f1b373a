#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tindrel {

class JsonReader;

/// Levels that have a variant under a common suffix.
struct LevelGroup {
    std::string Suffix;
    std::vector<int> Levels;
};

/// The groups of level variants that remote configuration can switch on: assets/data/level_groups.json.
struct LevelGroupDataSO {
    /// Throws a `DataError`.
    static LevelGroupDataSO Read(const JsonReader& root);

    /// The packaged file. A bad one is logged, and gives nothing.
    static std::optional<LevelGroupDataSO> Load();

    /// The level's address in the first of its groups that `remoteData`, a `LevelGroupRemoteData`, switches on. Empty
    /// when there is none.
    std::string CheckLevel(int level, std::string_view remoteData) const;

    std::vector<LevelGroup> levelGroup;
};

}  // namespace tindrel
