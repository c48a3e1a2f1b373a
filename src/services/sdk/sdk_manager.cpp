/*
 * Events that have only a name are forwarded from here to analytics or attribution. `OnCreate`
 * sets the attribution host and keeps the node across scenes; `OnStart` then starts the second
 * analytics service and the attribution of ad revenue.
 */
#include "services/sdk/sdk_manager.h"

#include <fmt/format.h>

#include "platform/platform.h"
#include "services/sdk/analytics_manager.h"
#include "services/sdk/qv_utils.h"

namespace tindrel::QuorvaneSDK {

void SDKManager::AddTrackingEvent(std::string_view name) {
    // The reference can be null, and the event is then dropped.
    if (const Ref<AnalyticsManager> client = AnalyticsManager::Instance()) client->LogEvent(std::string(name));
}

void SDKManager::PushAFEvent(std::string_view name) {
    Platform::Attribution().SendEvent(std::string(name), {});
    QV_Utils::Log(fmt::format("af_sendEvent {}", name));
}

void SDKManager::OnCreate() {
    Platform::Attribution().SetHost("", Platform::Settings().attributionHost);
    World::Get().KeepAcrossScenes(Self());
}

void SDKManager::OnStart() {
    Platform::Analytics().StartSecondService();
    QV_Utils::Log("Second analytics service started");
    Platform::Attribution().StartAdRevenue();
    QV_Utils::Log("Attribution of ad revenue started");
}

}  // namespace tindrel::QuorvaneSDK
