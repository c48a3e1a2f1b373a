#pragma once

#include <span>
#include <string>
#include <string_view>

#include "foundation/enum_names.h"
#include "foundation/upward.h"

namespace tindrel {

/// What analytics knows of the player.
enum class USER_PROPERTY {
    CURRENT_LEVEL,
    CURRENT_MODE,
    ACTIVE_DAY,
    WIN_STREAK,
    INTER_COUNT,
    REWARD_COUNT,
    BALANCE_COIN,
    BALANCE_HEART,
    FIRST_REVENUE_INTER,
    FIRST_REVENUE_REWARD,
};

std::span<const EnumName<USER_PROPERTY>> EnumNames(USER_PROPERTY);

/// One gain or spending of coins or boosters.
struct ResourceStatisticData {
    std::string type;
    std::string name;
    int amount = 0;
    std::string placement;
    std::string placementDetail;
    std::string resourceValueType = "amount";
    std::string reason;

    static ResourceStatisticData Coins(int amount, std::string_view placement, std::string_view placementDetail,
                                       std::string_view reason);
};

/// How the player's data reports its changes. The statistics answer.
class Reporting : public Upward<Reporting> {
public:
    /// Every property but CURRENT_MODE is read from its own source, and takes "null" for the value.
    virtual void UpdateUserProperty(USER_PROPERTY /*property*/, std::string_view /*value*/) {}

    virtual void LogResourceEarn(const ResourceStatisticData& /*data*/) {}
    virtual void LogResourceSpend(const ResourceStatisticData& /*data*/) {}

    /// An event without parameters.
    virtual void AddTrackingEvent(std::string_view /*name*/) {}
};

}  // namespace tindrel
