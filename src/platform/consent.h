#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/facility.h"
#include "platform/reply.h"

namespace tindrel {

struct ConsentRequest {
    enum class Geography { ACTUAL, EEA };

    struct DebugSettings {
        Geography geography = Geography::ACTUAL;
        std::vector<std::string> testDeviceIds;
    };

    bool underAgeOfConsent = false;
    std::optional<DebugSettings> debug;
};

/// What went wrong, if anything.
using ConsentError = std::optional<std::string>;

/// Privacy consent: asks the player where that is required, and keeps the answer.
class Consent : public Facility {
public:
    /// Answers whether the ads component that comes with the consent service has started.
    virtual void InitializeAdsCompanion(Reply<bool> done) = 0;

    virtual void Update(const ConsentRequest& request, Reply<const ConsentError&> done) = 0;

    /// Answers once the form is dismissed; at once when there is none to show.
    virtual void ShowFormIfRequired(Reply<const ConsentError&> dismissed) = 0;

    /// True only when the player has consented.
    virtual bool CanRequestAds() const = 0;
};

}  // namespace tindrel
