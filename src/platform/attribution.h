#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/facility.h"
#include "platform/reply.h"

namespace tindrel {

using AttributionValues = std::vector<std::pair<std::string, std::string>>;

struct AdRevenue {
    std::string network;
    std::string networkType;  ///< The mediation platform.
    double revenue = 0;
    std::string currency;
    AttributionValues values;
};

struct ConversionReport {
    bool success = true;
    std::string text;  ///< A JSON object, or what went wrong.
};

/// Install attribution: where this install came from, and what it has done and earned since.
class Attribution : public Facility {
public:
    virtual void SetHost(const std::string& prefix, const std::string& hostName) = 0;

    /// The same for as long as the game stays installed.
    virtual std::string DeviceId() = 0;
    virtual void RequestConversionData(Reply<const ConversionReport&> done) = 0;

    virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;

    virtual void StartAdRevenue() = 0;
    virtual void LogAdRevenue(const AdRevenue& report) = 0;
};

}  // namespace tindrel
