#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/ref.h"
#include "platform/analytics.h"

namespace tindrel {

struct EventWithParam {
    std::string eventName;
    AnalyticsParams params;
};

/// Sends events and user properties to analytics. Until that is ready it holds back every event, and the latest value
/// of each property.
class StatisticsSender : public Referable {
public:
    void LogEvent(std::string name, AnalyticsParams parameters);

    /// Ignored when the key or the value is empty.
    void SetUserProperty(std::string_view key, std::string_view value);

    static std::int64_t ToMilliseconds(float seconds);

protected:
    virtual void OnCreate();

private:
    void Flush();

    std::vector<EventWithParam> _pendingEvents;
    std::vector<std::pair<std::string, std::string>> _pendingUserProperties;
};

/// Base of the statistics classes. Each has one instance, which is made on first use and lasts for the run.
template <class T>
class BaseStatistics : public StatisticsSender {
public:
    static T& Instance() {
        std::unique_ptr<T>& instance = *_instance;
        if (!instance) {
            instance = std::make_unique<T>();
            static_cast<BaseStatistics&>(*instance).OnCreate();
        }
        return *instance;
    }

private:
    static inline PerRun<std::unique_ptr<T>> _instance;
};

}  // namespace tindrel
