#pragma once

#include <map>
#include <string>

#include "engine/core/wall_clock.h"
#include "services/statistics/base_statistics.h"

namespace tindrel {

struct AdInfo;

/// Reports how each request to load an ad has ended, and how long it took. The ad type is "INTER" or "REWARD".
class RevenueStatistics final : public BaseStatistics<RevenueStatistics> {
public:
    void AddAdRequestTimeStamp(const std::string& adType);

    /// The result is 1 for a loaded ad, and 0 for a failed load, which has no ad info.
    void LogAdRequest(const std::string& adType, int result, const AdInfo* adInfo);

private:
    std::map<std::string, UtcTime> _timeStampLog;
};

}  // namespace tindrel
