/*
 * Reads the daily tasks from JSON and answers which band fits a level and which set bears a name.
 * Bands, sets and tasks are read by nested readers, and each level of the nesting drops its faulty
 * entries, so one bad task does not cost the whole file. A set or band that ends up empty is
 * itself a fault, which passes the loss one level up. One collection of names is handed down
 * through all bands, because a set is later looked up by name alone.
 */
#include "data/daily_task_config.h"

#include <algorithm>
#include <set>

#include "data/data_file.h"
#include "engine/core/log.h"

namespace tindrel {
namespace {

constexpr size_t MAX_TASKS = 5;
constexpr size_t MAX_CHEST_REWARDS = 4;
constexpr int MAX_AMOUNT = 99999;

// What stands in for a set that lists no tasks.
constexpr int DEFAULT_WINS = 5;
constexpr int DEFAULT_COINS = 10;

ChestReward ReadChestReward(const JsonReader& entry) {
    entry.AllowOnly({"type", "amount"});
    return {.Quantity = entry.Field("amount").Int(0, MAX_AMOUNT), .Type = entry.Field("type").Enum<ChestRewardType>()};
}

RewardData ReadReward(const JsonReader& entry) {
    entry.AllowOnly({"type", "amount"});
    return {.type = entry.Field("type").Enum<Configs::REWARD_TYPE>(),
            .amount = entry.Field("amount").Float(0, MAX_AMOUNT)};
}

DailyTaskStaticData ReadTask(const JsonReader& entry) {
    entry.AllowOnly({"kind", "goal", "text", "rewards", "shown"});
    DailyTaskStaticData task{.taskType = entry.Field("kind").Enum<DailyTaskType>(),
                             .requiredAmount = entry.Field("goal").Int(1, MAX_AMOUNT),
                             .description = entry.Field("text").Text()};
    for (const JsonReader& reward : entry.Field("rewards").Items(1)) task.rewards.push_back(ReadReward(reward));
    const std::optional<JsonReader> shown = entry.OptionalField("shown");
    // Without "shown", the first reward's amount is displayed with its fraction cut off, so 2.5
    // becomes 2. There is a first reward because Items(1) demands at least one.
    task.rewardAmount = shown ? shown->Int(0, MAX_AMOUNT) : static_cast<int>(task.rewards.front().amount);
    return task;
}

DailyTaskSO ReadSet(const JsonReader& entry, std::set<std::string>& names) {
    entry.AllowOnly({"name", "tasks"});
    const std::vector<JsonReader> listed = entry.OptionalItems("tasks", MAX_TASKS);
    DailyTaskSO set{.name = entry.Field("name").Text(), .tasks = ReadEachEntry(listed, ReadTask)};
    // The name is taken here, before the tasks are judged, so a set that fails further down still
    // keeps its name from later sets.
    if (!names.insert(set.name).second) entry.Fail("repeats the name \"" + set.name + "\"");
    // Looks at what the file listed, not at what survived. A set that lists nothing gets five
    // equal tasks, each asking for 5 wins and paying 10 coins; since they agree in kind and goal,
    // they advance together. A set whose listed tasks were all faulty stays empty and fails below.
    if (listed.empty()) {
        set.tasks.assign(MAX_TASKS, {.taskType = DailyTaskType::WIN_LEVEL,
                                     .requiredAmount = DEFAULT_WINS,
                                     .rewards = {{Configs::REWARD_TYPE::COIN, DEFAULT_COINS}},
                                     .rewardAmount = DEFAULT_COINS});
    }
    if (set.tasks.empty()) entry.Fail("(\"" + set.name + "\") has no usable task");
    return set;
}

DailyTaskConfig ReadBand(const JsonReader& entry, std::set<std::string>& names) {
    entry.AllowOnly({"level", "sets"});
    const auto readSet = [&names](const JsonReader& set) { return ReadSet(set, names); };
    DailyTaskConfig band{.Level = entry.Field("level").Int(1),
                         .Tasks = ReadEachEntry(entry.OptionalItems("sets"), readSet)};
    // Reached both when no sets are listed and when all of them were left out as faulty.
    if (band.Tasks.empty()) entry.Fail(fmt::format("(from level {}) has no sets", band.Level));
    return band;
}

}  // namespace

std::span<const EnumName<DailyTaskType>> EnumNames(DailyTaskType) {
    using enum DailyTaskType;
    static constexpr EnumName<DailyTaskType> NAMES[] = {
        {WIN_LEVEL, "WIN_LEVEL"},
        {WIN_HARD_LEVEL, "WIN_HARD_LEVEL"},
        {WIN_LEVEL_ON_FIRST_TRY, "WIN_LEVEL_ON_FIRST_TRY"},
        {WIN_STREAK, "WIN_STREAK"},
        {USE_BOOSTER_ADD_DECK, "USE_BOOSTER_ADD_DECK"},
        {EARN_COIN, "EARN_COIN"},
        {CLEAR_PIG, "CLEAR_PIG"},
        {UNLOCK_HIDDEN_PIG, "UNLOCK_HIDDEN_PIG"},
        {CLEAR_CONNECTED_PIG, "CLEAR_CONNECTED_PIG"},
        {UNLOCK_PIG, "UNLOCK_PIG"},
        {USE_BOOSTER_MOVE_SHOOTER, "USE_BOOSTER_MOVE_SHOOTER"},
        {USE_BOOSTER_SUPER_SHOOTER, "USE_BOOSTER_SUPER_SHOOTER"},
    };
    return NAMES;
}

// Relies on the bands standing by rising level, since it stops at the first one that is too high.
// With bands from 1, 20 and 50, level 30 gives the band from 20, and level 0 gives null.
const DailyTaskConfig* DailyTaskConfigSO::BandFor(int level) const {
    const DailyTaskConfig* reached = nullptr;
    for (const DailyTaskConfig& band : DailyTaskConfigs) {
        if (band.Level > level) break;
        reached = &band;
    }
    return reached;
}

// Searches the bands in order, whatever the player's level, so a remembered set is found even
// after the player has moved to another band. The pointer leads into this config and must not
// outlive it.
const DailyTaskSO* DailyTaskConfigSO::FindSet(std::string_view name) const {
    for (const DailyTaskConfig& band : DailyTaskConfigs) {
        const auto set = std::ranges::find(band.Tasks, name, &DailyTaskSO::name);
        if (set != band.Tasks.end()) return &*set;
    }
    return nullptr;
}

DailyTaskConfigSO ReadDailyTasks(const JsonReader& root) {
    root.AllowOnly({"bands", "chest"});
    // Lives for this one read, and the reader below borrows it, so names must be unique within a
    // file but not between reads.
    std::set<std::string> names;
    const auto readBand = [&names](const JsonReader& band) { return ReadBand(band, names); };
    return {.DailyTaskConfigs = ReadEachEntry(root.Field("bands").Items(), readBand),
            .Chest = ReadEachEntry(root.OptionalItems("chest", MAX_CHEST_REWARDS), ReadChestReward)};
}

DailyTaskConfigSO LoadDailyTasks() {
    // The fallback config has no bands, so BandFor and FindSet both return null on it.
    return ReadDataFile("data/daily_tasks.json", ReadDailyTasks).value_or(DailyTaskConfigSO{});
}

}  // namespace tindrel
