#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "scripted/stand_ins.h"

namespace tindrel {

/// The platform of the driver and the tests. It touches neither network nor disk, repeats exactly, and serves any
/// number of runs, one after another: `Platform platform(scripted.Parts());`
class ScriptedPlatform {
public:
    ScriptedPlatform();

    Platform::Parts Parts() { return {settings, ads, analytics, remote, attribution, consent, review, device}; }

    void SetNetwork(bool on);

    /// The analytics and attribution events since the last call, each as one line of JSON: `{name, params}`.
    std::vector<std::string> TakeEvents();

    /// Everything of one kind that was reported so far, or only that of one name.
    std::vector<Record> Reported(Record::Kind kind, std::string_view name = {}) const;

    /// Its latest value; empty when it was never set.
    std::string UserProperty(std::string_view name) const;

    /// Drops what was reported, and the diaries of the stand-ins, which a long run would otherwise keep whole.
    void ForgetReported();

    ServiceSettings settings = ServiceSettings::Packaged();
    std::vector<Record> records;  ///< In the order reported, over all runs.
    ScriptedAds ads;
    ScriptedAnalytics analytics;
    ScriptedRemoteValues remote;
    ScriptedAttribution attribution;
    ScriptedConsent consent;
    ScriptedReview review;
    ScriptedDevice device;

private:
    std::size_t _taken = 0;
};

}  // namespace tindrel
