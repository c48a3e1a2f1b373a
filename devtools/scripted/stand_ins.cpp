/*
 * Puts switches in front of the desktop services, so that a run can be told how ads, consent,
 * reviews, vibration and remote values behave. The overrides note what was asked for, act out the
 * chosen mode, and otherwise hand over to the desktop class they extend.
 */
#include "scripted/stand_ins.h"

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "platform/platform.h"

namespace tindrel {
namespace {

constexpr double SKIP_AFTER_SECONDS = 0.5;
constexpr std::int64_t USUAL_VIBRATION_MS = 200;

}  // namespace

void ScriptedAds::Load(AdFormat format, const std::string& adUnitId) {
    loads.push_back({.format = format, .adUnitId = adUnitId, .time = Time::Now()});
    HouseAds::Load(format, adUnitId);
}

bool ScriptedAds::IsReady(AdFormat format, const std::string& adUnitId) const {
    return Fills(adUnitId) && HouseAds::IsReady(format, adUnitId);
}

void ScriptedAds::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    shows.push_back({format, adUnitId, placement, Time::Now()});
    HouseAds::Show(format, adUnitId, placement);
}

void ScriptedAds::Pump() {
    HouseAds::Pump();
    const HouseAd* ad = Showing();
    if (!ad || mode == Mode::WAIT) return;
    const double patience = mode == Mode::SKIP ? SKIP_AFTER_SECONDS : ad->duration;
    // A 30-second ad closes in SKIP once 29.5 seconds or less are left, and in FILL when none are.
    if (ad->duration - ad->secondsLeft >= patience) ad->close();
}

bool ScriptedAds::Fills(const std::string& adUnitId) const {
    return mode != Mode::NONE && !unfilledUnits.contains(adUnitId);
}

bool ScriptedAds::Display(const HouseAd& ad) {
    if (mode == Mode::FAIL) return false;
    // The base's result is dropped: the ad counts as displayed even with nothing to draw it.
    HouseAds::Display(ad);
    return true;
}

void ScriptedConsent::Update(const ConsentRequest& request, Reply<const ConsentError&> done) {
    requests.push_back(request);
    if (mode == Mode::ERROR) {
        Platform::Post([done = std::move(done)] { done("the consent information is out of reach"); });
    } else {
        FormConsent::Update(request, std::move(done));
    }
}

void ScriptedConsent::ShowFormIfRequired(Reply<const ConsentError&> dismissed) {
    if (mode == Mode::FORM_ERROR) {
        dismissed("the form failed to load");
        return;
    }
    // The answer is kept before the base is asked about the form. ERROR gets here too and keeps a
    // refusal, like REFUSE.
    if (mode != Mode::ASK) Keep(mode == Mode::ACCEPT);
    FormConsent::ShowFormIfRequired(std::move(dismissed));
}

ReviewError ScriptedReview::Attempt(Step step) {
    if (step == Step::REQUEST) return requestError;
    // Counts failed launches too, but no requests.
    ++launches;
    return launchError;
}

bool ScriptedDevice::Vibrate(std::int64_t milliseconds) {
    if (hasVibrator) vibrations.push_back(milliseconds);
    return hasVibrator;
}

bool ScriptedDevice::Vibrate() {
    return Vibrate(USUAL_VIBRATION_MS);
}

bool ScriptedDevice::Vibrate(std::span<const std::int64_t> pattern, int /*repeat*/) {
    // Patterns alternate pause and pulse, starting with a pause: {0, 50, 100, 70} records 50 and
    // 70.
    for (std::size_t pulse = 1; pulse < pattern.size(); pulse += 2) Vibrate(pattern[pulse]);
    return hasVibrator;
}

std::optional<Download> ScriptedRemoteValues::Poll() {
    // A hanging fetch is not counted, but one that fails for lack of network is.
    if (hangs) return std::nullopt;
    ++fetches;
    if (Platform::Device().NetworkReachability() == Reachability::NOT_REACHABLE) return Download{.error = "no network"};
    return Download{.body = body ? *body : JsonLine(values)};
}

}  // namespace tindrel
