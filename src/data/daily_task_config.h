#pragma once

/// The daily tasks as assets/data/daily_tasks.json defines them: bands of levels, each with sets of tasks, of which
/// one is drawn a day.

#include <string>
#include <string_view>
#include <vector>

#include "data/chest_reward.h"
#include "foundation/reward.h"

namespace tindrel {

class JsonReader;

/// What a task counts. The four kinds with PIG in their name all count the shooters of the levels won. The member
/// names are part of stored keys.
enum class DailyTaskType {
    WIN_LEVEL,
    WIN_HARD_LEVEL,
    WIN_LEVEL_ON_FIRST_TRY,
    WIN_STREAK,
    USE_BOOSTER_ADD_DECK,
    EARN_COIN,
    CLEAR_PIG,
    UNLOCK_HIDDEN_PIG,
    CLEAR_CONNECTED_PIG,
    UNLOCK_PIG,
    USE_BOOSTER_MOVE_SHOOTER,
    USE_BOOSTER_SUPER_SHOOTER,
};

std::span<const EnumName<DailyTaskType>> EnumNames(DailyTaskType);

/// One task. All tasks of the same kind and goal share their stored progress.
struct DailyTaskStaticData {
    DailyTaskType taskType = DailyTaskType::WIN_LEVEL;
    int requiredAmount = 1;
    std::vector<RewardData> rewards;
    int rewardAmount = 0;  ///< Only shown.
    std::string description;
};

/// The tasks of one day, in the order of their rows.
struct DailyTaskSO {
    std::string name;  ///< Unique; the store remembers the day's set by it.
    std::vector<DailyTaskStaticData> tasks;
};

/// The sets for the players from `Level` on; at least one.
struct DailyTaskConfig {
    int Level = 1;
    std::vector<DailyTaskSO> Tasks;
};

struct DailyTaskConfigSO {
    std::vector<DailyTaskConfig> DailyTaskConfigs;  ///< By rising level.
    std::vector<ChestReward> Chest;                 ///< For completing all of a day's tasks.

    /// The last band before the first that the level has not reached; null when there is none.
    const DailyTaskConfig* BandFor(int level) const;

    /// Null when no band has a set of that name.
    const DailyTaskSO* FindSet(std::string_view name) const;
};

/// A faulty task, set, band or chest reward is logged with its place in the file and left out. Throws a `DataError`
/// when the file as a whole has the wrong form.
DailyTaskConfigSO ReadDailyTasks(const JsonReader& root);

/// The packaged tasks. A file that cannot be used is logged and gives none.
DailyTaskConfigSO LoadDailyTasks();

}  // namespace tindrel
