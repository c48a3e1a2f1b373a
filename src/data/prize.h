#pragma once

#include "foundation/enum_names.h"

namespace tindrel {

enum class PrizeType { ADD_DECK_BOOSTER, MOVE_BOOSTER, SUPPER_BOOSTER, HEART, COIN, INFINITE_HEART };
inline constexpr int PRIZE_TYPE_COUNT = static_cast<int>(PrizeType::INFINITE_HEART) + 1;

std::span<const EnumName<PrizeType>> EnumNames(PrizeType);

/// One thing that comes out of a chest.
struct Prize {
    int Quantity = 0;  ///< Hours for INFINITE_HEART.
    PrizeType Type = PrizeType::COIN;
};

}  // namespace tindrel
