/*
 * Events and user properties pass through a check of whether analytics is ready. Until it is, they
 * wait in two lists. The success event of analytics runs `Flush`, which sends both lists through
 * the same methods that filled them, events first and in the order they were logged.
 */
#include "services/statistics/base_statistics.h"

#include "engine/core/log.h"
#include "platform/platform.h"
#include "services/sdk/analytics_manager.h"

namespace tindrel {
namespace {

using QuorvaneSDK::AnalyticsManager;

constexpr float MILLISECONDS_PER_SECOND = 1000;

}  // namespace

void StatisticsSender::LogEvent(std::string name, AnalyticsParams parameters) {
    if (!AnalyticsManager::IsReady()) {
        Log::Info("Statistic: Event Not Ready {}", name);
        _pendingEvents.push_back({std::move(name), std::move(parameters)});
        return;
    }
    Platform::Analytics().LogEvent(name, parameters);
    Log::Info("Statistic: Log Event With Param {}", name);
}

void StatisticsSender::SetUserProperty(std::string_view key, std::string_view value) {
    if (key.empty() || value.empty()) return;
    if (AnalyticsManager::IsReady()) {
        Log::Info("Statistic: SetUserProperty {} : {}", key, value);
        const Ref<AnalyticsManager> client = AnalyticsManager::Instance();
        if (client) client->SetUserProperty(std::string(key), std::string(value));
        return;
    }

    Log::Info("Statistic: Property Not Ready {} : {}", key, value);
    // A key has at most one waiting entry, so a newer value replaces the older one: 3 and then 0
    // for the same key sends only 0.
    const auto pending = std::ranges::find(_pendingUserProperties, key, &std::pair<std::string, std::string>::first);
    if (pending == _pendingUserProperties.end()) {
        _pendingUserProperties.emplace_back(key, value);
    } else {
        pending->second = value;
    }
}

std::int64_t StatisticsSender::ToMilliseconds(float seconds) {
    // The cast cuts off what is left below a millisecond: 1.5 gives 1500, and 0.0004 gives 0.
    return static_cast<std::int64_t>(seconds * MILLISECONDS_PER_SECOND);
}

void StatisticsSender::OnCreate() {
    AnalyticsManager::OnAnalyticsInitSuccess->Subscribe(this, &StatisticsSender::Flush);
    Flush();
}

void StatisticsSender::Flush() {
    if (!AnalyticsManager::IsReady()) return;
    // The list is emptied before the loop starts. An event that `LogEvent` has to hold back again
    // lands in the new list and does not disturb the iteration.
    for (auto& [name, params] : std::exchange(_pendingEvents, {})) LogEvent(std::move(name), std::move(params));
    for (const auto& [key, value] : std::exchange(_pendingUserProperties, {})) SetUserProperty(key, value);
}

}  // namespace tindrel
