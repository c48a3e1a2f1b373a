/*
 * Times ad requests by keeping one stamp for each ad type and reporting the milliseconds since
 * then along with the result.
 */
#include "services/statistics/revenue_statistics.h"

#include <algorithm>

#include "engine/core/time.h"
#include "platform/platform.h"

namespace tindrel {

void RevenueStatistics::AddAdRequestTimeStamp(const std::string& adType) {
    // A new request of the same type replaces the stamp, so the time runs from the latest one.
    _timeStampLog[adType] = Time::Utc();
}

void RevenueStatistics::LogAdRequest(const std::string& adType, int result, const AdInfo* adInfo) {
    // Stays 0 when no request of this type was stamped. The double keeps fractions of a
    // millisecond.
    std::chrono::duration<double, std::milli> loadTime{0};
    if (const auto stamp = _timeStampLog.find(adType); stamp != _timeStampLog.end()) {
        // Never less than nothing, also when the device's clock was set back after the request.
        loadTime = std::max(Time::Utc() - stamp->second, UtcTime::duration::zero());
    }
    LogEvent("ad_request", {{"ad_format", adType},
                            {"ad_platform", Platform::Ads().PlatformName()},
                            {"ad_network", adInfo ? adInfo->networkName : "null"},
                            {"placement", "null"},
                            {"is_load", result},
                            {"load_time", loadTime.count()}});
}

}  // namespace tindrel
