#pragma once

namespace tindrel {

class Node;
class RewardView;

RewardView& BuildRewardView(Node& root);

}  // namespace tindrel
