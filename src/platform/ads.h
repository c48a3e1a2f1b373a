#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "platform/facility.h"
#include "platform/reply.h"

namespace tindrel {

enum class AdFormat { INTERSTITIAL, REWARDED, BANNER, MREC };

struct AdInfo {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string placement;  ///< Empty until the ad is shown.
    double revenue = 0;     ///< US dollars.
};

struct AdError {
    std::string adUnitId;
    std::string message;
};

/// What becomes of the ads of one format. A load ends in `loaded` or `loadFailed`, a show in `hidden` or
/// `displayFailed`; none is raised from inside the call that asked for it.
struct AdEvents {
    Event<const AdInfo&> loaded;
    Event<const AdError&> loadFailed;
    Event<const AdInfo&> displayed;
    Event<const AdError&> displayFailed;
    Event<const AdInfo&> revenuePaid;
    Event<const AdInfo&> rewardReceived;
    Event<const AdInfo&> hidden;
};

/// Ads mediation: loads ads by unit and shows each once.
class Ads : public Facility {
public:
    /// Names the mediation platform in reports.
    virtual std::string PlatformName() const = 0;

    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetUnitExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    virtual void Initialize(const std::vector<std::string>& adUnitIds, Reply<> done) = 0;
    virtual void ShowDebugger() = 0;

    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    AdEvents& Events(AdFormat format) { return _events[static_cast<std::size_t>(format)]; }

private:
    std::array<AdEvents, static_cast<std::size_t>(AdFormat::MREC) + 1> _events;
};

}  // namespace tindrel
