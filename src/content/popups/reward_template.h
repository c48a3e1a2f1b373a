/*
 * Declares the builder of the reward popup and brings in its view.
 */
#pragma once

#include "screens/popups/reward_view.h"

namespace tindrel {

RewardView& BuildRewardView(Node& root);

}  // namespace tindrel
