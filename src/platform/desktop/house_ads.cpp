/*
 * Plays the part of an ad network with ads that the game draws itself. Load marks a format and
 * unit as ready, Show uses that mark up and hands the ad to the presenter, Pump counts it down,
 * and the ad's close callback ends it. One ad shows at a time, whatever its format. Events go out
 * through Platform::Post, so listeners hear of them after the call that caused them has returned.
 */
#include "platform/desktop/house_ads.h"

#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "platform/platform.h"

namespace tindrel {
namespace {

constexpr char PLATFORM_NAME[] = "tindrel_house";
constexpr char NETWORK_NAME[] = "house";
constexpr double REWARDED_DURATION = 3;
constexpr double INTERSTITIAL_DURATION = 1;

const char* NameOf(AdFormat format) {
    switch (format) {
        case AdFormat::INTERSTITIAL: return "INTER";
        case AdFormat::REWARDED: return "REWARDED";
        case AdFormat::BANNER: return "BANNER";
        case AdFormat::MREC: return "MREC";
    }
    return "";
}

void PostError(Event<const AdError&>& event, AdError error) {
    // The event is captured by reference and has to live until the task runs; the error travels by
    // value.
    Platform::Post([&event, error = std::move(error)] { event.Raise(error); });
}

}  // namespace

std::string HouseAds::PlatformName() const {
    return PLATFORM_NAME;
}

void HouseAds::SetExtraParameter(const std::string& key, const std::string& value) {
    _configuration.extraParameters[key] = value;
}

void HouseAds::SetUnitExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    SetExtraParameter(adUnitId + "/" + key, value);
}

void HouseAds::Initialize(const std::vector<std::string>& adUnitIds, Reply<> done) {
    _configuration.adUnitIds = adUnitIds;
    Platform::Post(std::move(done));
}

void HouseAds::ShowDebugger() {
    Log::Info("[HouseAds] Units {}, parameters {}, consent {}, do not sell {}", _configuration.adUnitIds,
              _configuration.extraParameters, _configuration.hasUserConsent, _configuration.doNotSell);
}

void HouseAds::Load(AdFormat format, const std::string& adUnitId) {
    if (!Fills(adUnitId)) {
        PostError(Events(format).loadFailed, {adUnitId, "no fill"});
        return;
    }
    Platform::Post([this, format, adUnitId] {
        // The unit becomes ready only when this task runs, so IsReady does not change within the
        // call to Load. Loading the same pair twice still allows one showing.
        _loaded.emplace(format, adUnitId);
        Events(format).loaded.Raise(InfoOf(format, adUnitId, ""));
    });
}

bool HouseAds::IsReady(AdFormat format, const std::string& adUnitId) const {
    return _loaded.contains({format, adUnitId});
}

void HouseAds::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    auto ad = std::make_unique<HouseAd>();
    ad->isRewarded = format == AdFormat::REWARDED;
    ad->duration = ad->isRewarded ? REWARDED_DURATION : INTERSTITIAL_DURATION;
    ad->secondsLeft = ad->duration;
    ad->close = [this] { Close(); };

    // The load is used up even when the showing fails, so the unit has to be loaded again before
    // another try.
    const bool wasLoaded = _loaded.erase({format, adUnitId}) > 0;
    // The order matters: the presenter is asked last, so it never receives an ad that was not
    // loaded or would cover another.
    if (!wasLoaded || _showing || !Display(*ad)) {
        PostError(Events(format).displayFailed, {adUnitId, "the ad cannot be displayed"});
        return;
    }
    // Moving the pointer leaves the ad at the same address, so what the presenter was given stays
    // valid.
    _showing = std::move(ad);
    _showingFormat = format;
    _showingInfo = InfoOf(format, adUnitId, placement);
    Time::SetSuspended(true);
    PostForShowing(Events(format).displayed);
    PostForShowing(Events(format).revenuePaid);
}

void HouseAds::Pump() {
    // Exactly 0 marks a countdown that has ended, which keeps the reward from being posted twice.
    if (!_showing || _showing->secondsLeft == 0) return;
    // Game time is suspended during the ad, so the countdown needs the unscaled delta. At 0.5
    // seconds a pump, a rewarded ad goes from 3 to 0 in six pumps.
    _showing->secondsLeft -= Time::UnscaledDelta();
    if (_showing->secondsLeft > Time::TOLERANCE) return;
    _showing->secondsLeft = 0;
    if (_showing->isRewarded) PostForShowing(Events(_showingFormat).rewardReceived);
}

void HouseAds::EndRun() {
    _configuration = {};
    _loaded.clear();
    _showing.reset();
}

bool HouseAds::Display(const HouseAd& ad) {
    auto* presenter = World::Get().Find<HouseAdPresenter>();
    if (presenter) presenter->Present(ad);
    return presenter != nullptr;
}

AdInfo HouseAds::InfoOf(AdFormat format, const std::string& adUnitId, const std::string& placement) const {
    return {adUnitId, NameOf(format), NETWORK_NAME, placement, Revenue()};
}

void HouseAds::PostForShowing(Event<const AdInfo&>& event) const {
    // The info is copied now, so a later showing cannot change what this event reports.
    Platform::Post([&event, info = _showingInfo] { event.Raise(info); });
}

// The ad goes in the next pump, so that the game is not uncovered for a frame before it hears of the end.
void HouseAds::Close() {
    Platform::Post([this, ad = Ref<HouseAd>(_showing.get()), info = _showingInfo] {
        // The reference is empty once the ad is gone, so a second close or one left over from an
        // ended run does nothing.
        if (!ad) return;
        // The ad is removed and time runs again before the event is raised, so a listener may show
        // the next ad straight away.
        _showing.reset();
        Time::SetSuspended(false);
        Events(_showingFormat).hidden.Raise(info);
    });
}

}  // namespace tindrel
