#pragma once

#include "services/sdk/full_screen_ad.h"

namespace tindrel::QuorvaneSDK {

/// The ad that the player chooses to watch for a reward. Closing one restarts the pacing clock of the `Interstitials`
/// on the same node.
class Rewarded final : public FullScreenAd {
public:
    Rewarded();

    void Initialize(std::vector<std::string> adUnitIds, bool isEnableBidFloor) override;

    /// Answers true when the reward was earned before the ad closed.
    void ShowRewarded(std::string placement, AdCallback callBack);

private:
    void OnDisplayed(const AdInfo& adInfo) override;
    void OnRewardReceived(const AdInfo& adInfo);
    void OnHidden(const AdInfo& adInfo) override;

    bool _canReceiveReward = false;
};

}  // namespace tindrel::QuorvaneSDK
