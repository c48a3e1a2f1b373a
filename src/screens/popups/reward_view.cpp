/*
 * Shows rewards coming out of a chest and pays them once claimed. SetData builds hidden tiles and
 * plays the opening clip, whose end makes PopRewardsOut spread them and bring in the claim button.
 * OnClaimReward hides the popup and starts a RewardFlight, and its landing runs ClaimAllRewards.
 * _isOwing is set by SetData and cleared by the payment, so a set of rewards is paid once however
 * many ways lead there.
 */
#include "screens/popups/reward_view.h"

#include "engine/animation/animator.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/lives_manager.h"
#include "foundation/sfx_manager.h"
#include "foundation/user_data.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/home_ui.h"
#include "screens/popups/reward_flight.h"
#include "screens/popups/reward_item.h"

namespace tindrel {
namespace {

constexpr float POP_INTERVAL = 0.1f;
constexpr float POP_MOVE_SECONDS = 0.4f;
constexpr float POP_GROW_SECONDS = 0.3f;
constexpr float BUTTON_FADE_SECONDS = 0.3f;
constexpr float FLIGHT_INTERVAL = 0.15f;

constexpr std::string_view DETAIL = "reward";
constexpr std::string_view REASON = "claim_reward";

// An empty answer means the reward is no booster. The flight relies on this too, to choose both
// the target and how the icon arrives.
std::optional<Configs::BOOSTER_TYPE> BoosterOf(ChestRewardType type) {
    switch (type) {
        case ChestRewardType::ADD_DECK_BOOSTER: return Configs::BOOSTER_TYPE::SLOT;
        case ChestRewardType::MOVE_BOOSTER: return Configs::BOOSTER_TYPE::MOVE;
        case ChestRewardType::SUPPER_BOOSTER: return Configs::BOOSTER_TYPE::SUPER;
        default: return std::nullopt;
    }
}

void Grant(const ChestReward& reward) {
    if (const auto booster = BoosterOf(reward.Type)) {
        UserData::SetBoosterUseCount(*booster, reward.Quantity, DETAIL, REASON, "in_level");
    } else if (reward.Type == ChestRewardType::HEART) {
        LivesManager::UpdateLives(reward.Quantity, DETAIL, REASON);
    } else if (reward.Type == ChestRewardType::COIN) {
        UserData::AddCoin(reward.Quantity);
    } else if (reward.Type == ChestRewardType::INFINITE_HEART) {
        LivesManager::Instance()->AddInfinityTime(static_cast<float>(reward.Quantity));
    }
}

}  // namespace

void RewardView::OnCreate() {
    _parts.rewardAnim->OnComplete.Subscribe(this, [this](std::string_view /*clip*/) { PopRewardsOut(); });
}

void RewardView::SetData(std::vector<RewardData> data) {
    // Earlier rewards must be paid before their list is replaced. Landing a running flight pays
    // through its callback, after which the next call finds nothing owed; without a flight, that
    // next call pays what was never claimed.
    if (_flight) _flight->Land();
    ClaimAllRewards();
    ClearRewardItems();

    _rewardDataList = std::move(data);
    _isOwing = true;
    for (const RewardData& reward : _rewardDataList) {
        // The type's value serves as the index into rewardSprites, so the pictures must stand in
        // enum order. A value past the end gets an empty picture.
        const auto sprite = static_cast<size_t>(reward.Type);
        RewardItem& item = Instantiate(_parts.rewardItemTemplate, &_parts.rewardContainer->Self());
        item.SetData(reward, sprite < _parts.rewardSprites.size() ? _parts.rewardSprites[sprite] : Picture());
        // Scale zero keeps the tile unseen until PopRewardsOut grows it.
        item.Self().SetLocalScale(0);
        _rewardItems.emplace_back(item);
    }
    _parts.rewardAnim->Play("open");
    _parts.claimBtn->Self().SetActive(false);
}

void RewardView::ClearRewardItems() {
    // The member is emptied before the nodes go, so it never holds tiles that are being destroyed.
    for (const Ref<RewardItem>& item : std::exchange(_rewardItems, {})) item->Self().DestroyNow();
}

void RewardView::PopRewardsOut() {
    SFXManager::Instance()->PlaySound(Configs::SOUND_INDEX::FIREWORK_EXPLODE);
    float delay = 0;
    for (size_t i = 0; i < _rewardItems.size(); ++i) {
        delay = static_cast<float>(i) * POP_INTERVAL;
        Node& tile = _rewardItems[i]->Self();
        // Read before the tile is put on the chest, since this is the place the tween has to bring
        // it back to.
        const Vec3 destination = tile.LocalPosition();
        tile.SetPosition(_parts.rewardAnim->Self().Position());
        // The third tile, at index 2, sets off at 0.2 seconds, is full size at 0.5 and in place at
        // 0.6.
        Tweens::MoveLocal(tile, destination, POP_MOVE_SECONDS).SetDelay(delay).Unscaled();
        Tweens::Scale(tile, 1, POP_GROW_SECONDS).SetDelay(delay).Unscaled();
    }

    Node& button = _parts.claimBtn->Self();
    auto& group = button.GetOrAdd<AlphaGroup>();
    button.SetActive(true);
    Tweens::Kill(&group);
    // Here delay is still that of the last tile, so with three tiles the button starts to fade in
    // at 0.5 seconds, when the last one is full size. With no tiles it starts at 0.3.
    Tweens::Fade(group, 1, BUTTON_FADE_SECONDS).From(0).SetDelay(delay + POP_GROW_SECONDS).Unscaled();
}

void RewardView::OnClaimReward() {
    // A second press is refused while a flight is under way, and also after the payment, when
    // nothing is owed.
    if (!IsAllowClick || !_isOwing || _flight) return;

    // The button takes a press while it is still fading in, when the tiles may be on their way out of the chest.
    for (const Ref<RewardItem>& item : _rewardItems) Tweens::Complete(&item->Self());
    OnClickHide(true);
    AnimateClaimRewards([this] { ClaimAllRewards(); });
}

void RewardView::AnimateClaimRewards(Callback completion) {
    // The flight hangs on the overlay and not in the popup, so it can go on while the popup hides.
    _flight =
        AddRect(UIManager::Instance()->Overlay(), Whole()).Add<RewardFlight>(Reply<>(this, std::move(completion)));
    for (size_t i = 0; i < _rewardItems.size(); ++i) {
        // Tiles and rewards are matched by index, so both lists must keep the order SetData gave
        // them.
        const RewardType type = _rewardDataList[i].Type;
        _flight->Carry(_rewardItems[i]->Icon().Frame(), GetRewardTarget(type), static_cast<float>(i) * FLIGHT_INTERVAL,
                       BoosterOf(type) ? RewardFlight::Arrival::VANISH : RewardFlight::Arrival::MATCH_SIZE);
    }
}

Rect* RewardView::GetRewardTarget(RewardType type) {
    // Boosters fly to the play button, which exists only with the home screen; elsewhere null
    // leaves the icon where it is, and the reward is still paid on landing.
    if (BoosterOf(type)) return HomeUI::Exists() ? &Rect::Of(HomeUI::Instance()->PlayBtnTransform()) : nullptr;
    if (type == RewardType::HEART || type == RewardType::INFINITE_HEART) return &UIManager::Instance()->HeartIcon();
    return type == RewardType::COIN ? &UIManager::Instance()->CoinIcon() : nullptr;
}

void RewardView::ClaimAllRewards() {
    // The flag is cleared before anything is granted, so a call that comes back here during the
    // payment cannot pay twice.
    if (!std::exchange(_isOwing, false)) return;
    for (const RewardData& reward : _rewardDataList) Grant(reward);
    // The handlers are taken out before they are raised, so they hear of this payment only, and
    // one added meanwhile waits for the next.
    std::exchange(OnGranted, {}).Raise();
}

}  // namespace tindrel
