#pragma once

namespace tindrel {

class DailyTaskView;
class Node;

DailyTaskView& BuildDailyTaskView(Node& root);

}  // namespace tindrel
