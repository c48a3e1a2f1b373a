#pragma once

/// The remote records that choose between the variants of a level. A field that a record lacks is 0 or empty.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tindrel {

/// The address of a level's own template, without a variant: "Level07".
std::string LevelAddress(int level);

struct LevelGroupRemoteData {
    std::vector<std::string> SuffixArray;
};

struct LevelTestingBase {
    /// The level is listed, or lies in the range with both its ends.
    bool Matches(int level) const;

    std::vector<int> Level;
    int RangeStartID = 0;
    int RangeEndID = 0;
};

struct LevelABTestingData : LevelTestingBase {
    std::string Suffix;
};

/// An easier variant, for a player who has started the level more than `LoseThreshold` times.
struct LevelFallBackData : LevelTestingBase {
    std::string Suffix;
    int LoseThreshold = 0;
};

void from_json(const nlohmann::json& json, LevelGroupRemoteData& data);
void from_json(const nlohmann::json& json, LevelTestingBase& data);
void from_json(const nlohmann::json& json, LevelABTestingData& data);
void from_json(const nlohmann::json& json, LevelFallBackData& data);

}  // namespace tindrel
