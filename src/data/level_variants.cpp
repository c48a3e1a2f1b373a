/*
 * Fills the remote variant records from JSON and answers whether a level falls under one. The
 * from_json overloads are what the JSON library finds by argument type when it converts a record.
 */
#include "data/level_variants.h"

#include <nlohmann/json.hpp>

#include "foundation/utils.h"

namespace tindrel {
namespace {

// Through a double, since a number from outside may be beyond the range of an int.
int ReadInt(const nlohmann::json& record, const char* key) {
    return Utils::TruncateToInt(record.value(key, 0.0));
}

}  // namespace

std::string LevelAddress(int level) {
    return "Level" + Utils::GetMapId(level);
}

bool LevelTestingBase::Matches(int level) const {
    return Utils::CheckInRange(level, Level, RangeStartID, RangeEndID);
}

void from_json(const nlohmann::json& json, LevelGroupRemoteData& data) {
    // A missing key gives the default, but a value of the wrong type throws.
    data.SuffixArray = json.value("SuffixArray", std::vector<std::string>());
}

void from_json(const nlohmann::json& json, LevelTestingBase& data) {
    for (const double level : json.value("Level", std::vector<double>())) {
        data.Level.push_back(Utils::TruncateToInt(level));
    }
    data.RangeStartID = ReadInt(json, "RangeStartID");
    data.RangeEndID = ReadInt(json, "RangeEndID");
}

void from_json(const nlohmann::json& json, LevelABTestingData& data) {
    // The cast selects the overload for the base. Without it the call would pick this same
    // function and recurse without end.
    from_json(json, static_cast<LevelTestingBase&>(data));
    data.Suffix = json.value("Suffix", "");
}

void from_json(const nlohmann::json& json, LevelFallBackData& data) {
    from_json(json, static_cast<LevelTestingBase&>(data));
    data.Suffix = json.value("Suffix", "");
    data.LoseThreshold = ReadInt(json, "LoseThreshold");
}

}  // namespace tindrel
