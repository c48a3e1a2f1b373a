/*
 * Earning and spending share one path. The public methods choose the event name, the verb for the
 * log and the amount, and `LogResource` writes the log line and sends the event.
 */
#include "services/statistics/resources_statistics.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace tindrel {

void ResourcesStatistics::LogResourceEarn(const ResourceStatisticData& data) {
    LogResource("resource_earn", "Earn", data, data.amount);
}

void ResourcesStatistics::LogResourceSpend(const ResourceStatisticData& data) {
    // Widened to 64 bits before the sign is removed, because the lowest 32-bit value has no
    // positive counterpart in 32 bits: -2147483648 gives 2147483648.
    LogResource("resource_spend", "Spend", data, std::abs(std::int64_t{data.amount}));
}

void ResourcesStatistics::LogResource(std::string eventName, std::string_view verb, const ResourceStatisticData& data,
                                      std::int64_t amount) {
    Log::Info(
        "====> Stastistic: [{} ResourceData]\nType: {} | Name: {} | Amount: {} | Placement: {} | Detail: {} | "
        "ValueType: {} | Reason: {}",
        verb, data.type, data.name, data.amount, data.placement, data.placementDetail, data.resourceValueType,
        data.reason);
    // The event takes the `amount` argument, while the log line shows `data.amount`. A spend given
    // as -50 is logged as -50 and sent as 50.
    LogEvent(std::move(eventName), {{"resource_type", data.type},
                                    {"resource_name", data.name},
                                    {"resource_amount", amount},
                                    {"placement", data.placement},
                                    {"placement_detail", data.placementDetail},
                                    {"resource_value_type", "amount"},
                                    {"reason", data.reason}});
}

}  // namespace tindrel
