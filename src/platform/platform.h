#pragma once

#include <array>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/consent.h"
#include "platform/device.h"
#include "platform/remote_values.h"
#include "platform/review.h"
#include "platform/service_settings.h"

namespace tindrel {

/// The online services and the device, as one run of the game reaches them: `Platform::Device().Vibrate(15)`.
///
/// Whoever runs the game makes one before the engine, calls `Pump` before each frame, and destroys it after the engine.
/// Answers that are still due by then are dropped, so the same implementations can serve the next run.
class Platform : public Service<Platform> {
public:
    /// What is referred to must outlive the platform.
    struct Parts {
        const ServiceSettings& settings;
        tindrel::Ads& ads;
        tindrel::Analytics& analytics;
        tindrel::RemoteValues& remoteValues;
        tindrel::Attribution& attribution;
        tindrel::Consent& consent;
        tindrel::Review& review;
        tindrel::Device& device;
    };

    explicit Platform(const Parts& parts) : _parts(parts) {}
    ~Platform();

    static const ServiceSettings& Settings() { return Get()._parts.settings; }
    static tindrel::Ads& Ads() { return Get()._parts.ads; }
    static tindrel::Analytics& Analytics() { return Get()._parts.analytics; }
    static tindrel::RemoteValues& RemoteValues() { return Get()._parts.remoteValues; }
    static tindrel::Attribution& Attribution() { return Get()._parts.attribution; }
    static tindrel::Consent& Consent() { return Get()._parts.consent; }
    static tindrel::Review& Review() { return Get()._parts.review; }
    static tindrel::Device& Device() { return Get()._parts.device; }

    /// For the implementations, on the main thread: runs the action in the next pump, after those posted before it.
    static void Post(Callback action) { Get()._posted.push_back(std::move(action)); }

    /// Delivers the answers that have come in since the last pump.
    void Pump();

private:
    std::array<Facility*, 7> Facilities() const;

    Parts _parts;
    std::vector<Callback> _posted;
};

}  // namespace tindrel
