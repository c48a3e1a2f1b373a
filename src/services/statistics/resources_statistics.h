#pragma once

#include "foundation/reporting.h"
#include "services/statistics/base_statistics.h"

namespace tindrel {

/// Reports the coins, lives and boosters that the player earns and spends.
class ResourcesStatistics final : public BaseStatistics<ResourcesStatistics> {
public:
    void LogResourceEarn(const ResourceStatisticData& data);

    /// The amount may have either sign.
    void LogResourceSpend(const ResourceStatisticData& data);

private:
    void LogResource(std::string eventName, std::string_view verb, const ResourceStatisticData& data,
                     std::int64_t amount);
};

}  // namespace tindrel
