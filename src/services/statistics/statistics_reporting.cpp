/*
 * Forwards user properties to `PlayerStatistics`, resources to `ResourcesStatistics` and tracking
 * events to `SDKManager`. The first report that needs a statistics object creates it, and creating
 * `PlayerStatistics` already requests an update of its user properties.
 */
#include "services/statistics/statistics_reporting.h"

#include "services/sdk/sdk_manager.h"
#include "services/statistics/player_statistics.h"
#include "services/statistics/resources_statistics.h"

namespace tindrel {

void StatisticsReporting::UpdateUserProperty(USER_PROPERTY property, std::string_view value) {
    PlayerStatistics::Instance().UpdateUserProperty(property, value);
}

void StatisticsReporting::LogResourceEarn(const ResourceStatisticData& data) {
    ResourcesStatistics::Instance().LogResourceEarn(data);
}

void StatisticsReporting::LogResourceSpend(const ResourceStatisticData& data) {
    ResourcesStatistics::Instance().LogResourceSpend(data);
}

void StatisticsReporting::AddTrackingEvent(std::string_view name) {
    QuorvaneSDK::SDKManager::AddTrackingEvent(name);
}

}  // namespace tindrel
