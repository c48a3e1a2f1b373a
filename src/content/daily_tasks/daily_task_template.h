#pragma once

#include "screens/daily_tasks/daily_task_view.h"

namespace tindrel {

/// A task in progress shows its reward; a completed one shows it on a button; a claimed one a tick.
DailyTaskItemView& BuildDailyTaskRow(Node& root, const DailyTaskStaticData& task);

DailyTaskView& BuildDailyTaskView(Node& root);

}  // namespace tindrel
