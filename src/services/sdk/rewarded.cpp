/*
 * Carries one rewarded ad from request to answer on top of `FullScreenAd`. `ShowRewarded` clears
 * the reward flag and then either shows the ad or answers false at once. The reward event only
 * sets the flag; the caller hears of it when `OnHidden` answers.
 */
#include "services/sdk/rewarded.h"

#include "foundation/screen_overlay.h"
#include "platform/platform.h"
#include "services/sdk/interstitials.h"
#include "services/sdk/qv_config.h"
#include "services/sdk/qv_utils.h"
#include "services/sdk/sdk_manager.h"

namespace tindrel::QuorvaneSDK {
namespace {

constexpr char NO_ADS_TOAST[] = "No Ads Available!";

}  // namespace

Rewarded::Rewarded()
    : FullScreenAd({.format = AdFormat::REWARDED,
                    .logName = "RewardedAds",
                    .adType = "REWARD",
                    .loadedEvent = QV_Config::AF_REWARD_API_CALLED,
                    .backOffOffset = -3,
                    .maxBackOff = 5}) {}

void Rewarded::Initialize(std::vector<std::string> adUnitIds, bool isEnableBidFloor) {
    FullScreenAd::Initialize(std::move(adUnitIds), isEnableBidFloor);
    // The base call can leave the ad uninitialized, and then no reward event is subscribed to.
    if (!IsInit()) return;
    Platform::Ads().Events(AdFormat::REWARDED).rewardReceived.Subscribe(this, &Rewarded::OnRewardReceived);
}

void Rewarded::ShowRewarded(std::string placement, AdCallback callBack) {
    // Cleared before anything else, so that a reward from an earlier ad cannot count for this
    // request.
    _canReceiveReward = false;
    if (!IsInit()) {
        // `BeginRequest` has not taken the callback yet, so it is called directly and not through
        // `Answer`.
        CallIfSet(callBack, false);
        ScreenOverlay::Get().ShowToast(NO_ADS_TOAST);
        return;
    }

    BeginRequest(std::move(placement), std::move(callBack));
    const std::string adUnitId = CurrentAdUnit();
    SDKManager::PushAFEvent(QV_Config::AF_REWARD_ELIGIBLE);
    if (IsReady(adUnitId)) {
        Show(adUnitId);
        return;
    }
    QV_Utils::Log("Rewarded Ad not ready");
    ScreenOverlay::Get().ShowToast(NO_ADS_TOAST);
    Answer(false);
    Load();
}

void Rewarded::OnDisplayed(const AdInfo& /*adInfo*/) {
    SDKManager::PushAFEvent(QV_Config::AF_REWARD_DISPLAYED);
}

void Rewarded::OnRewardReceived(const AdInfo& /*adInfo*/) {
    QV_Utils::Log("On Reward Received");
    _canReceiveReward = true;
}

void Rewarded::OnHidden(const AdInfo& /*adInfo*/) {
    // The node may have no `Interstitials`, and then there is no clock to restart.
    if (auto* interstitials = Self().Get<Interstitials>()) interstitials->TimeInter = 0;
    LoadFromFirstTier();
    Answer(_canReceiveReward);
}

}  // namespace tindrel::QuorvaneSDK
