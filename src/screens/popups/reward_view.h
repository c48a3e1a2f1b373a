#pragma once

#include <array>
#include <vector>

#include "data/chest_reward.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "screens/framework/popup.h"

namespace tindrel {

class Animator;
class Button;
class Layout;
class Rect;
class RewardFlight;
class RewardItem;

/// A chest opens and its rewards pop out. The claim button sends their icons to where such things are shown, and they
/// are granted, exactly once, when the icons have landed.
class RewardView final : public Popup {
public:
    static constexpr PopupTraits<RewardView> TRAITS{.layer = PopupLayer::BELOW_TOP_BAR, .isShowReported = false};

    using RewardType = ChestRewardType;
    using RewardData = ChestReward;

    struct Parts {
        Ref<Animator> rewardAnim;  ///< The chest; it has the clip "open".
        Template<RewardItem> rewardItemTemplate;
        Ref<Layout> rewardContainer;
        std::array<Picture, CHEST_REWARD_TYPES> rewardSprites;
        Ref<Button> claimBtn;
    };

    RewardView(Shell shell, Parts parts) : Popup(std::move(shell)), _parts(std::move(parts)) {}

    /// Raised in the frame in which the present rewards are granted. Its listeners are dropped then.
    Event<> OnGranted;

    /// Rewards that are still owed from an earlier show are granted first.
    void SetData(std::vector<RewardData> data);

    /// From `SetData` until the grant.
    bool IsOwing() const { return _isOwing; }

    void OnClaimReward();

private:
    void OnCreate() override;

    void ClearRewardItems();
    void PopRewardsOut();
    void AnimateClaimRewards(Callback completion);
    static Rect* GetRewardTarget(RewardType type);
    void ClaimAllRewards();

    Parts _parts;
    std::vector<RewardData> _rewardDataList;
    std::vector<Ref<RewardItem>> _rewardItems;
    Ref<RewardFlight> _flight;
    bool _isOwing = false;
};

}  // namespace tindrel
