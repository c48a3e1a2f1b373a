/*
 * Pairs each chest reward type with its text.
 */
#include "data/chest_reward.h"

namespace tindrel {

// The argument only selects the overload; its value is ignored. The span stays valid because the
// table is static.
std::span<const EnumName<ChestRewardType>> EnumNames(ChestRewardType) {
    using enum ChestRewardType;
    static constexpr EnumName<ChestRewardType> NAMES[] = {
        {ADD_DECK_BOOSTER, "ADD_DECK_BOOSTER"},
        {MOVE_BOOSTER, "MOVE_BOOSTER"},
        {SUPPER_BOOSTER, "SUPPER_BOOSTER"},
        {HEART, "HEART"},
        {COIN, "COIN"},
        {INFINITE_HEART, "INFINITE_HEART"},
    };
    return NAMES;
}

}  // namespace tindrel
