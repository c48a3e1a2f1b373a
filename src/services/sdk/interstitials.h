#pragma once

#include "services/sdk/full_screen_ad.h"

namespace tindrel::QuorvaneSDK {

/// The ad between levels. It shows behind a cover, and only when the pacing clock has run long enough.
class Interstitials final : public FullScreenAd, public PerFrame {
public:
    Interstitials();

    /// Seconds of game time since the last ad of either format closed, or since this one was initialised.
    float TimeInter = 0;

    /// The cover is up for the present show.
    bool IsShowSplash = false;

    void Initialize(std::vector<std::string> adUnitIds, bool isEnableBidFloor) override;

    /// Gives no answer when the format is not initialised or it is too soon.
    void ShowInterstitial(std::string placement, AdCallback callBack);

private:
    void OnUpdate() override;
    void OnDisplayed(const AdInfo& adInfo) override;
    void OnHidden(const AdInfo& adInfo) override;
    void OnDisplayFailed(const AdError& error) override;
    void HideCover();
};

}  // namespace tindrel::QuorvaneSDK
