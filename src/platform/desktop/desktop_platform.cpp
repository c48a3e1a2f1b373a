/*
 * Builds the desktop facilities as one block and hands out references to them. Analytics and
 * attribution both write through one sink into the same journal, while the remote values get their
 * URL from the settings and their file from the data folder. This object has to outlive whatever
 * uses its parts.
 */
#include "platform/desktop/desktop_platform.h"

#include "platform/desktop/absent_review.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_remote_values.h"
#include "platform/desktop/form_consent.h"
#include "platform/desktop/house_ads.h"
#include "platform/desktop/journal.h"
#include "platform/desktop/local_analytics.h"
#include "platform/desktop/local_attribution.h"

namespace tindrel {

struct DesktopPlatform::Facilities {
    Facilities(const std::filesystem::path& dataFolder, const ServiceSettings& settings)
        : journal(dataFolder / "events.jsonl"),
          remoteValues({.url = settings.remoteUrl, .file = dataFolder / "remote.json"}) {}

    Journal journal;
    // The sink captures this, so the struct must stay at one address. It is declared after the
    // journal and before the two members that receive it, because members are built in that order.
    RecordSink toJournal = [this](const Record& record) { journal.Append(record); };
    HouseAds ads;
    LocalAnalytics analytics{toJournal};
    DesktopRemoteValues remoteValues;
    LocalAttribution attribution{toJournal};
    FormConsent consent;
    AbsentReview review;
    DesktopDevice device;
};

// The facilities read _settings, since the parameter has been moved from by then; _settings must
// therefore stay declared first.
DesktopPlatform::DesktopPlatform(const std::filesystem::path& dataFolder, ServiceSettings settings)
    : _settings(std::move(settings)), _facilities(std::make_unique<Facilities>(dataFolder, _settings)) {}

DesktopPlatform::~DesktopPlatform() = default;

Platform::Parts DesktopPlatform::Parts() {
    Facilities& all = *_facilities;
    return {_settings, all.ads, all.analytics, all.remoteValues, all.attribution, all.consent, all.review, all.device};
}

}  // namespace tindrel
