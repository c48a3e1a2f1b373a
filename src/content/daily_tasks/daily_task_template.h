#pragma once

#include "screens/daily_tasks/daily_task_view.h"

namespace tindrel {

DailyTaskView& BuildDailyTaskView(Node& root);

}  // namespace tindrel
