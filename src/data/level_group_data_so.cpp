/*
 * Turns the packaged list of suffix groups into the address of a level's variant. Read keeps the
 * groups in file order, and CheckLevel tries them in that order against the suffixes that remote
 * configuration sends, so the earliest match wins.
 */
#include "data/level_group_data_so.h"

#include <algorithm>

#include "data/data_file.h"
#include "data/level_variants.h"
#include "foundation/json_utils.h"

namespace tindrel {

LevelGroupDataSO LevelGroupDataSO::Read(const JsonReader& root) {
    LevelGroupDataSO data;
    for (const JsonReader& entry : root.Field("groups").Items()) {
        entry.AllowOnly({"suffix", "levels"});
        LevelGroup& group = data.levelGroup.emplace_back();
        group.Suffix = entry.Field("suffix").Text();
        for (const JsonReader& level : entry.Field("levels").Items()) group.Levels.push_back(level.Int(1));
    }
    return data;
}

std::optional<LevelGroupDataSO> LevelGroupDataSO::Load() {
    return ReadDataFile<LevelGroupDataSO>("data/level_groups.json");
}

std::string LevelGroupDataSO::CheckLevel(int level, std::string_view remoteData) const {
    if (levelGroup.empty() || remoteData.empty()) return {};
    const auto remote = Utils::FromJson<LevelGroupRemoteData>(remoteData);
    if (!remote) return {};

    for (const LevelGroup& group : levelGroup) {
        const bool isOn = !group.Suffix.empty() && std::ranges::count(remote->SuffixArray, group.Suffix) > 0;
        // Level 7 in a switched-on group with the suffix "B" gives "Level07_B". The empty result
        // otherwise tells the caller that no variant applies.
        if (isOn && std::ranges::count(group.Levels, level) > 0) return LevelAddress(level) + "_" + group.Suffix;
    }
    return {};
}

}  // namespace tindrel
