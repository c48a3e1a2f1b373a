#pragma once

#include "data/daily_task_config.h"

namespace tindrel {

/// How far the player has come with one task today.
struct DailyTaskData {
    DailyTaskStaticData StaticData;
    int CurrentAmount = 0;  ///< Goes on past the goal.
    bool IsClaimed = false;

    bool IsCompleted() const { return CurrentAmount >= StaticData.requiredAmount; }
};

}  // namespace tindrel
