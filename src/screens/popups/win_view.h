#pragma once

#include <string_view>

#include "data/element_data.h"
#include "screens/framework/popup.h"

namespace tindrel {

class Label;

/// The level is won. It pays the reward, doubled for an ad, previews what the next level introduces, and loads that
/// level.
///
/// Coins are credited while they fly to the counter, a moment after the claim. From the win until then the store holds
/// them as owed, so that a game that is closed over the popup, in the moment after a claim, or during the ad that
/// follows a win, pays them at its next launch.
class WinView final : public Popup {
public:
    static constexpr PopupTraits<WinView> TRAITS{.layer = PopupLayer::BELOW_TOP_BAR};

    struct Parts {
        Ref<Label> txtCoinReward;  ///< Twice the reward.
        Ref<Label> txtCoinNormal;
        Ref<Node> btnRewardAd;
        Ref<Node> iconCoin;      ///< The flying coins look like it.
        Ref<Node> frameBtn;      ///< Both buttons, until a claim;
        Ref<Node> frameClaimed;  ///< and what stands in their place after it.
        Ref<Label> txtClaimed;
        Ref<Node> frameHolder;  ///< Shown when there is nothing to preview.
        Ref<Label> txtLevel;
        Ref<Node> framePreview;
        Ref<Image> imgElement;
        Ref<Label> txtElement;
        Previews previews;
    };

    WinView(Shell shell, Parts parts) : Popup(std::move(shell)), _parts(std::move(parts)) {}

    /// While the won level is still loaded.
    void SetData(int coinReward);

    void OnClickClaimReward();
    void OnClickNextLevel();
    void OnClickHide(bool isFade, Callback callback = {}) override;

    /// True once in an installation: when the notice about ads is due.
    static bool CheckShowIncomingAd1();

    void SetupElementProgression();

    /// Null when no preview has that id.
    const ElementData::DataProgression* GetCurrentElement(int id) const;

    /// Credits what was claimed and not yet paid, if anything.
    static void PayOwedCoins();
    static void LogResourceCoin(int amount, std::string_view reason);

private:
    void OnDisable() override;

    void Claim(bool isReward);
    static void Owe(int coins, bool isReward);
    Routine DelayClose(Ref<Node> origin);
    void FlyCoin(const Vec3& from, float delay);
    static Routine PlayExplosionParticle();

    Parts _parts;
    int _coinReward = 0;
    bool _isClaimed = false;
};

}  // namespace tindrel
