#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/configs.h"

namespace tindrel {

class AlphaGroup;
class Button;
class Image;
class Label;
class Tween;
struct DailyTaskData;

/// The row that shows one daily task. The task drives it, and listens to its buttons. Its fades run on game time.
class DailyTaskItemView final : public Component {
public:
    struct Parts {
        Ref<Node> coinPos;
        Ref<Label> tmpDescription;
        Ref<Label> tmpProgress;
        Ref<Label> tmpRewardAmount;
        std::vector<Ref<Node>> normalObjs;
        std::vector<Ref<Node>> claimObjs;
        std::vector<Ref<Node>> claimedObjs;
        Ref<Button> btnClaim;  ///< Either button may be missing.
        Ref<Button> btnGo;
        Ref<Image> imtProgressFill;
        Ref<AlphaGroup> canvasGroup;
        Ref<Node> done;
    };

    explicit DailyTaskItemView(Parts parts) : _parts(std::move(parts)) {}

    Event<> OnClickClaim;
    Event<> OnClickGo;

    /// Where claimed coins fly from.
    Node* CoinPos() const { return _parts.coinPos; }

    void UpdateUI(const DailyTaskData& data);
    void UpdateViewProgress(const DailyTaskData& data);
    void ChangeState(Configs::TYPE_DAILY_TASK state);

    void ShowAnim(float delay);
    void HideAnim(float delay);

    /// Pops the done mark up.
    void SetDone(Callback callback);

private:
    void OnStart() override;

    void FadeTo(float alpha, float delay);

    Parts _parts;
    Ref<Tween> _currentTween;
};

}  // namespace tindrel
