/*
 * Pairs each prize type with its name in text; the unnamed argument carries no value and only
 * selects this overload.
 */
#include "data/prize.h"

namespace tindrel {

std::span<const EnumName<PrizeType>> EnumNames(PrizeType) {
    using enum PrizeType;
    static constexpr EnumName<PrizeType> NAMES[] = {
        {ADD_DECK_BOOSTER, "ADD_DECK_BOOSTER"}, {MOVE_BOOSTER, "MOVE_BOOSTER"}, {SUPPER_BOOSTER, "SUPPER_BOOSTER"},
        {HEART, "HEART"}, {COIN, "COIN"}, {INFINITE_HEART, "INFINITE_HEART"},
    };
    return NAMES;
}

}  // namespace tindrel
