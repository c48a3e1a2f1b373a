#pragma once

#include "engine/scene/component.h"

namespace tindrel {

struct HouseAd;
class Image;
class Label;

/// The game's own full-screen ad. It follows the ad's countdown, and destroys its node when the ad has gone.
class HouseAdView final : public Component, public PerFrame {
public:
    struct Parts {
        Ref<Node> countdown;  ///< Shown until a rewarded ad has paid.
        Ref<Label> txtCountdown;
        Ref<Image> countdownFill;
        Ref<Node> earned;  ///< Shown after that.
        Ref<Node> btnContinue;
    };

    HouseAdView(Parts parts, Ref<const HouseAd> ad) : _parts(std::move(parts)), _ad(std::move(ad)) {}

    /// At any time; before the countdown has ended it forfeits the reward.
    void OnClickClose();
    void OnClickContinue() { OnClickClose(); }

private:
    void OnCreate() override { OnUpdate(); }
    void OnUpdate() override;

    Parts _parts;
    Ref<const HouseAd> _ad;
};

HouseAdView& BuildHouseAd(Node& root, const Ref<const HouseAd>& ad);

}  // namespace tindrel
