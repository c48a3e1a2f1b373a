/*
 * Gives the analytics properties their text names and builds the record of a coin transaction;
 * neither step sends anything.
 */
#include "foundation/reporting.h"

namespace tindrel {

std::span<const EnumName<USER_PROPERTY>> EnumNames(USER_PROPERTY) {
    using enum USER_PROPERTY;
    // Static storage keeps the returned span valid after the call. A property added to the enum
    // needs a row here to have a name.
    static constexpr EnumName<USER_PROPERTY> NAMES[] = {
        {CURRENT_LEVEL, "CURRENT_LEVEL"},
        {CURRENT_MODE, "CURRENT_MODE"},
        {ACTIVE_DAY, "ACTIVE_DAY"},
        {WIN_STREAK, "WIN_STREAK"},
        {INTER_COUNT, "INTER_COUNT"},
        {REWARD_COUNT, "REWARD_COUNT"},
        {BALANCE_COIN, "BALANCE_COIN"},
        {BALANCE_HEART, "BALANCE_HEART"},
        {FIRST_REVENUE_INTER, "FIRST_REVENUE_INTER"},
        {FIRST_REVENUE_REWARD, "FIRST_REVENUE_REWARD"},
    };
    return NAMES;
}

ResourceStatisticData ResourceStatisticData::Coins(int amount, std::string_view placement,
                                                   std::string_view placementDetail, std::string_view reason) {
    // resourceValueType is left out and so keeps its default.
    return {.type = "currency",
            .name = "coin",
            .amount = amount,
            .placement = std::string(placement),
            .placementDetail = std::string(placementDetail),
            .reason = std::string(reason)};
}

}  // namespace tindrel
