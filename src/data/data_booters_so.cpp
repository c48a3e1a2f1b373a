/*
 * Reads the booster list and looks entries up by type. Reading demands exactly one entry per type
 * in enum order, so a list that was read successfully is complete and free of duplicates.
 */
#include "data/data_booters_so.h"

#include <algorithm>

#include "data/data_file.h"

namespace tindrel {
namespace {

// Derived from the last enumerator, so a type added after SUPER has to be named here instead.
constexpr std::size_t BOOSTER_COUNT = static_cast<std::size_t>(Configs::BOOSTER_TYPE::SUPER) + 1;

BootersData ReadBooster(const JsonReader& entry) {
    entry.AllowOnly({"type", "price", "unlockLevel", "title", "description", "useDescription", "icon"});
    return {.booter = entry.Field("type").Enum<Configs::BOOSTER_TYPE>(),
            .price = entry.Field("price").Int(0),
            .levelUnlock = entry.Field("unlockLevel").Int(Configs::START_LEVEL),
            .title = entry.Field("title").Text(),
            .description = entry.Field("description").Text(),
            .useDescription = entry.Field("useDescription").Text(),
            .icon = entry.Field("icon").Text()};
}

}  // namespace

DataBootersSO DataBootersSO::Read(const JsonReader& root) {
    DataBootersSO data;
    for (const JsonReader& entry : root.Field("boosters").Items(BOOSTER_COUNT, BOOSTER_COUNT)) {
        // Taken before the entry is added, while the size still equals the entry's index: the
        // first entry is checked against type 0, the second against type 1.
        const auto expected = static_cast<Configs::BOOSTER_TYPE>(data.ListBooters.size());
        if (data.ListBooters.emplace_back(ReadBooster(entry)).booter != expected) {
            entry.Fail(fmt::format("must be the {} booster", ToString(expected)));
        }
    }
    return data;
}

DataBootersSO DataBootersSO::Load() {
    return ReadDataFile<DataBootersSO>("data/boosters.json").value_or(DataBootersSO{});
}

// Also returns null for every type on the empty list that Load falls back to, so callers have to
// check. The pointer is valid while ListBooters is unchanged.
const BootersData* DataBootersSO::Find(Configs::BOOSTER_TYPE type) const {
    const auto found = std::ranges::find(ListBooters, type, &BootersData::booter);
    return found == ListBooters.end() ? nullptr : &*found;
}

}  // namespace tindrel
