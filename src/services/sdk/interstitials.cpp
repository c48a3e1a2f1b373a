/*
 * Runs the interstitial from request to close, behind a splash cover and no more often than a
 * clock of game time allows. A request must pass the initialised check, the clock and the
 * readiness check before the cover goes up, and the cover's callback then starts the ad. The hooks
 * for closing and for failing to display take the cover down again. A flag remembers whether it is
 * up.
 */
#include "services/sdk/interstitials.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "foundation/screen_overlay.h"
#include "services/sdk/qv_config.h"
#include "services/sdk/qv_data.h"
#include "services/sdk/qv_utils.h"
#include "services/sdk/sdk_manager.h"

namespace tindrel::QuorvaneSDK {
namespace {

constexpr int MAX_NUMBERED_DISPLAYS = 20;

}  // namespace

Interstitials::Interstitials()
    : FullScreenAd({.format = AdFormat::INTERSTITIAL,
                    .logName = "InterstitialAds",
                    .adType = "INTER",
                    .loadedEvent = QV_Config::AF_INTER_API_CALLED,
                    .backOffOffset = 0,
                    .maxBackOff = 6}) {}

void Interstitials::Initialize(std::vector<std::string> adUnitIds, bool isEnableBidFloor) {
    if (!IsInit()) FullScreenAd::Initialize(std::move(adUnitIds), isEnableBidFloor);
}

void Interstitials::ShowInterstitial(std::string placement, AdCallback callBack) {
    if (!IsInit()) return;
    // The clock must reach the interval: with 60 configured, 45.5 seconds leaves 14.5 and returns,
    // while exactly 60 leaves 0 and goes on.
    const float secondsLeft = static_cast<float>(QV_Data::GetIntData(QV_Config::REMOTE_ADS_INTER_TIME)) - TimeInter;
    if (secondsLeft > 0) {
        QV_Utils::Log(fmt::format("Interstitial threshold not reacherd {} sec left", secondsLeft));
        return;
    }

    SDKManager::PushAFEvent(QV_Config::AF_INTER_ELIGIBLE);
    BeginRequest(std::move(placement), std::move(callBack));
    // Copied into the callback below, so that the unit shown is the one checked here even if the
    // current tier changes meanwhile.
    const std::string adUnitId = CurrentAdUnit();
    if (!IsReady(adUnitId)) {
        Answer(false);
        QV_Utils::Log("Interstitial Ad not ready");
        return;
    }
    IsShowSplash = true;
    ScreenOverlay::Get().ShowSplash(/*isAutoClose=*/false, [self = Ref<Interstitials>(this), adUnitId] {
        if (self) self->Show(adUnitId);
    });
}

void Interstitials::OnUpdate() {
    if (IsInit()) TimeInter += Time::Delta();
}

void Interstitials::OnDisplayed(const AdInfo& /*adInfo*/) {
    SDKManager::PushAFEvent(QV_Config::AF_INTER_DISPLAYED);
    const int count = Utils::SaturatingAdd(QV_Data::AFInterDisplayedTime(), 1);
    QV_Data::SetAFInterDisplayedTime(count);
    QV_Utils::Log(fmt::format("ads inters displayed count {}", count));
    // The 20th display still sends its numbered event; from the 21st on only the plain one goes
    // out.
    if (count <= MAX_NUMBERED_DISPLAYS) SDKManager::PushAFEvent(fmt::format("af_inters_displayed_{}_times", count));
}

void Interstitials::OnHidden(const AdInfo& /*adInfo*/) {
    LoadFromFirstTier();
    Answer(true);
    TimeInter = 0;
    HideCover();
}

void Interstitials::OnDisplayFailed(const AdError& error) {
    FullScreenAd::OnDisplayFailed(error);
    HideCover();
}

void Interstitials::HideCover() {
    // Clearing the flag as it is read makes a second call do nothing.
    if (std::exchange(IsShowSplash, false)) ScreenOverlay::Get().HideSplash(/*isFade=*/true, nullptr);
}

}  // namespace tindrel::QuorvaneSDK
