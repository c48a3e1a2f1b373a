#pragma once

#include <string_view>

#include "foundation/configs.h"

namespace tindrel {

class Node;

struct RewardData {
    Configs::REWARD_TYPE type = Configs::REWARD_TYPE::NO_ADS;
    float amount = 0;  ///< Hours of infinite lives; otherwise a count, of which a fraction is dropped.
};

namespace Utils {

/// Grants the reward and reports it under the three texts. Coins fly to the counter from `coinPos`, if there is one.
void ReceiveReward(const RewardData& reward, std::string_view placement, std::string_view placementDetail,
                   std::string_view reason, const Node* coinPos = nullptr);

}  // namespace Utils
}  // namespace tindrel
