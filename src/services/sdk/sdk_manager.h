#pragma once

#include <string_view>

#include "services/sdk/qv_singleton.h"

namespace tindrel::QuorvaneSDK {

/// Starts attribution and the second analytics service, and forwards the events that have only a name.
class SDKManager final : public QV_Singleton<SDKManager> {
public:
    /// To analytics; held back until that is ready.
    static void AddTrackingEvent(std::string_view name);

    /// To attribution.
    static void PushAFEvent(std::string_view name);

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace tindrel::QuorvaneSDK
