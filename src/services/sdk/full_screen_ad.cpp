/*
 * Keeps an ad of one full-screen format loading and answers whoever asked to show it. `Initialize`
 * subscribes to the format's events and starts the first load; after that, each failed load brings
 * on the next, at once or after a delay. `BeginRequest` has to come before `Show`, which passes on
 * the placement it stored, and `Answer` hands the result to the stored callback.
 */
#include "services/sdk/full_screen_ad.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/platform.h"
#include "services/sdk/qv_utils.h"
#include "services/sdk/sdk_manager.h"
#include "services/statistics/revenue_statistics.h"

namespace tindrel::QuorvaneSDK {
namespace {

constexpr int MAX_IMMEDIATE_RETRY_ATTEMPT = 2;

}  // namespace

void FullScreenAd::Initialize(std::vector<std::string> adUnitIds, bool isEnableBidFloor) {
    _adUnitId = std::move(adUnitIds);
    _isEnableBidFloor = isEnableBidFloor;
    if (_adUnitId.empty()) {
        QV_Utils::Log(fmt::format("{} key empty, Aborting", _traits.logName), LogType::WARNING);
        return;
    }

    AdEvents& events = Platform::Ads().Events(_traits.format);
    events.loaded.Subscribe(this, &FullScreenAd::OnLoaded);
    events.loadFailed.Subscribe(this, &FullScreenAd::OnLoadFailed);
    events.displayed.Subscribe(this, &FullScreenAd::OnDisplayed);
    events.hidden.Subscribe(this, &FullScreenAd::OnHidden);
    events.displayFailed.Subscribe(this, &FullScreenAd::OnDisplayFailed);
    QV_Utils::Log(fmt::format("Initialize {}", _traits.logName));
    _isInit = true;

    if (_isEnableBidFloor) {
        // The walk through the tiers decides what is tried next.
        for (const auto& id : _adUnitId) Platform::Ads().SetUnitExtraParameter(id, "disable_auto_retries", "true");
    }
    // Last, so that the handlers are in place before a result can arrive.
    Load();
}

std::string FullScreenAd::CurrentAdUnit() const {
    if (_adUnitId.empty()) return {};
    // With bid floors the current tier is used; without them it is the last unit, such as the
    // third of three.
    return _isEnableBidFloor ? _adUnitId.at(_currentAdTiers) : _adUnitId.back();
}

void FullScreenAd::Load() {
    const std::string adUnitId = CurrentAdUnit();
    if (adUnitId.empty()) return;
    Platform::Ads().Load(_traits.format, adUnitId);
    RevenueStatistics::Instance().AddAdRequestTimeStamp(_traits.adType);
}

void FullScreenAd::LoadFromFirstTier() {
    _currentAdTiers = 0;
    Load();
}

void FullScreenAd::BeginRequest(std::string placement, AdCallback callBack) {
    _placement = std::move(placement);
    _callBack = std::move(callBack);
}

bool FullScreenAd::IsReady(const std::string& adUnitId) const {
    return Platform::Ads().IsReady(_traits.format, adUnitId);
}

void FullScreenAd::Show(const std::string& adUnitId) const {
    Platform::Ads().Show(_traits.format, adUnitId, _placement);
}

void FullScreenAd::Answer(bool isSuccess) {
    // The callback is taken out before it runs, so it is answered once, and a new request made
    // inside it is not wiped.
    CallIfSet(std::exchange(_callBack, nullptr), isSuccess);
}

void FullScreenAd::OnDisplayFailed(const AdError& /*error*/) {
    Load();
    Answer(false);
}

void FullScreenAd::OnLoaded(const AdInfo& adInfo) {
    // The tier is left alone, so `CurrentAdUnit` still names the unit that has just loaded.
    _retryAttempt = 0;
    SDKManager::PushAFEvent(_traits.loadedEvent);
    RevenueStatistics::Instance().LogAdRequest(_traits.adType, 1, &adInfo);
}

void FullScreenAd::OnLoadFailed(const AdError& /*error*/) {
    RevenueStatistics::Instance().LogAdRequest(_traits.adType, 0, nullptr);
    // An attempt is one walk through all the units. With bid floors and three units, failures 3
    // and 6 raise the count to 1 and 2 and still load at once; failure 9 makes it 3, and from then
    // on each failure waits.
    if (++_currentAdTiers >= _adUnitId.size()) {
        _currentAdTiers = 0;
        ++_retryAttempt;
    }
    if (_isEnableBidFloor && _retryAttempt <= MAX_IMMEDIATE_RETRY_ATTEMPT) {
        Load();
        return;
    }
    // The delay doubles with each attempt up to the cap. With an offset of 0 and a cap of 6,
    // attempt 3 waits 8 seconds, and attempt 6 and later ones wait 64.
    const int exponent = std::min(_retryAttempt + _traits.backOffOffset, _traits.maxBackOff);
    After(Seconds(std::exp2(exponent)), [this] { Load(); });
}

}  // namespace tindrel::QuorvaneSDK
