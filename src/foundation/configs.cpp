/*
 * Holds the tables that ToString and ParseEnum search, with one overload of EnumNames for each
 * enumeration. The argument only selects the overload and its value is not read, which lets
 * ParseEnum pass a default one. The tables are static, so the returned spans stay valid after the
 * call.
 */
#include "foundation/configs.h"

namespace tindrel::Configs {

std::span<const EnumName<COLOR>> EnumNames(COLOR) {
    using enum COLOR;
    // Rows are found by comparing values and not by index, so NONE can come first although it is
    // -1. A member without a row would turn into an empty text.
    static constexpr EnumName<COLOR> NAMES[] = {
        {NONE, "NONE"},         {YELLOW, "YELLOW"}, {COBALT_BLUE, "COBALT_BLUE"},
        {GREEN, "GREEN"},       {RED, "RED"},       {PURPLE, "PURPLE"},
        {SKY_BLUE, "SKY_BLUE"}, {ORANGE, "ORANGE"}, {GRAY, "GRAY"},
        {PINK, "PINK"},         {BROWN, "BROWN"},   {HOT_PINK, "HOT_PINK"},
        {AQUA, "AQUA"},         {WHITE, "WHITE"},
    };
    return NAMES;
}

std::span<const EnumName<BOOSTER_TYPE>> EnumNames(BOOSTER_TYPE) {
    using enum BOOSTER_TYPE;
    // Changing a text here would change the stored keys built from it, and values saved under the
    // old key would no longer be found.
    static constexpr EnumName<BOOSTER_TYPE> NAMES[] = {
        {SLOT, "SLOT"},
        {MOVE, "MOVE"},
        {SUPER, "SUPER"},
    };
    return NAMES;
}

std::span<const EnumName<TYPE_LEVEL>> EnumNames(TYPE_LEVEL) {
    using enum TYPE_LEVEL;
    // Parsing compares the exact text: "HARD" gives the member, while "hard" gives no value.
    static constexpr EnumName<TYPE_LEVEL> NAMES[] = {
        {NORMAL, "NORMAL"},
        {HARD, "HARD"},
        {SUPPER_HARD, "SUPPER_HARD"},
    };
    return NAMES;
}

std::span<const EnumName<ELEMENT>> EnumNames(ELEMENT) {
    using enum ELEMENT;
    static constexpr EnumName<ELEMENT> NAMES[] = {
        {HIDDEN, "HIDDEN"},
        {ICE, "ICE"},
        {TUNNEL, "TUNNEL"},
        {LINK, "LINK"},
        {HIDDEN_BLOCK, "HIDDEN_BLOCK"},
        {LOCK, "LOCK"},
        {BOX_LOCK, "BOX_LOCK"},
        {ZIP_BAG, "ZIP_BAG"},
    };
    return NAMES;
}

std::span<const EnumName<REWARD_TYPE>> EnumNames(REWARD_TYPE) {
    using enum REWARD_TYPE;
    // The members run from 0 to 5, so a number such as 6 cast to this type matches no row and its
    // name is empty.
    static constexpr EnumName<REWARD_TYPE> NAMES[] = {
        {NO_ADS, "NO_ADS"},
        {COIN, "COIN"},
        {BOOSTER_ADD_DECKS, "BOOSTER_ADD_DECKS"},
        {BOOSTER_MOVE_SHOOTER, "BOOSTER_MOVE_SHOOTER"},
        {BOOSTER_SUPER_SHOOTER, "BOOSTER_SUPER_SHOOTER"},
        {INFINITY_LIFE, "INFINITY_LIFE"},
    };
    return NAMES;
}

}  // namespace tindrel::Configs
