#pragma once

#include "foundation/enum_names.h"

namespace tindrel {

enum class ChestRewardType { ADD_DECK_BOOSTER, MOVE_BOOSTER, SUPPER_BOOSTER, HEART, COIN, INFINITE_HEART };
inline constexpr int CHEST_REWARD_TYPES = static_cast<int>(ChestRewardType::INFINITE_HEART) + 1;

std::span<const EnumName<ChestRewardType>> EnumNames(ChestRewardType);

/// One thing that comes out of a chest.
struct ChestReward {
    int Quantity = 0;  ///< Hours for INFINITE_HEART.
    ChestRewardType Type = ChestRewardType::COIN;
};

}  // namespace tindrel
