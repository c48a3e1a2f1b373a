#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/facility.h"
#include "platform/reply.h"

namespace tindrel {

struct AnalyticsParam {
    using Value = std::variant<std::string, std::int64_t, double>;

    std::string name;
    Value value;

    bool operator==(const AnalyticsParam&) const = default;
};

using AnalyticsParams = std::vector<AnalyticsParam>;

enum class DependencyStatus { AVAILABLE, UNAVAILABLE };

/// Analytics and crash reports. Nothing may be sent before the dependencies were found available.
class Analytics : public Facility {
public:
    virtual void CheckAndFixDependencies(Reply<DependencyStatus> done) = 0;

    virtual void LogEvent(const std::string& name, const AnalyticsParams& params) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;

    virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;

    /// For whoever catches an exception that the game let through. It needs no running game.
    virtual void ReportUncaughtException(const std::string& what) = 0;

    /// The second analytics service gathers its figures by itself once started.
    virtual void StartSecondService() = 0;
};

}  // namespace tindrel
