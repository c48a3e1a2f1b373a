/*
 * Shows one daily task on its row: its texts, progress bar, state-dependent nodes and animations.
 * `UpdateUI` writes the fixed texts and goes on to `UpdateViewProgress`, which can also be called
 * alone when only the count has moved. Clicks on the two buttons are passed on as the view's own
 * events, so its listeners decide what they do. Showing and hiding both go through `FadeTo`, which
 * keeps the latest fade in `_currentTween`.
 */
#include "screens/daily_tasks/daily_task_item_view.h"

#include <fmt/format.h>

#include "engine/ui/alpha_group.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "screens/daily_tasks/daily_task_data.h"

namespace tindrel {
namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr float DONE_SECONDS = 0.2f;

}  // namespace

void DailyTaskItemView::OnStart() {
    const auto wire = [this](Button* button, const char* name, const Event<>& event) {
        if (!button) return;
        button->Name = name;
        // The handler keeps a reference to the event, a member of this view, so it must not run
        // after the view is gone.
        button->OnClick.Subscribe(this, [&event] { event.Raise(); });
    };
    wire(_parts.btnClaim, "DailyTaskItemView.OnClickClaim", OnClickClaim);
    wire(_parts.btnGo, "DailyTaskItemView.OnClickGo", OnClickGo);
}

void DailyTaskItemView::UpdateUI(const DailyTaskData& data) {
    _parts.tmpDescription->SetText(data.StaticData.description);
    _parts.tmpRewardAmount->SetText(fmt::format("+{}", data.StaticData.rewardAmount));
    UpdateViewProgress(data);
}

void DailyTaskItemView::UpdateViewProgress(const DailyTaskData& data) {
    const int goal = data.StaticData.requiredAmount;
    _parts.tmpProgress->SetText(fmt::format("{}/{}", data.CurrentAmount, goal));
    // A completed task fills the bar without the division; otherwise 3 of 4 gives 0.75.
    _parts.imtProgressFill->FillAmount =
        data.IsCompleted() ? 1 : Clamp01(static_cast<float>(data.CurrentAmount) / static_cast<float>(goal));
}

void DailyTaskItemView::ChangeState(Configs::TYPE_DAILY_TASK state) {
    using enum Configs::TYPE_DAILY_TASK;
    const auto show = [](const std::vector<Ref<Node>>& nodes, bool shown) {
        for (const Ref<Node>& node : nodes) node->SetActive(shown);
    };

    // A node may belong to several states.
    for (const auto* nodes : {&_parts.normalObjs, &_parts.claimObjs, &_parts.claimedObjs}) show(*nodes, false);
    if (state == NONE) show(_parts.normalObjs, true);
    if (state == CLAIM) show(_parts.claimObjs, true);
    if (state == CLAIMED) show(_parts.claimedObjs, true);
}

void DailyTaskItemView::ShowAnim(float delay) {
    // Transparent before it is active, so the row does not flash up while the delay runs.
    _parts.canvasGroup->Alpha = 0;
    Self().SetActive(true);
    FadeTo(1, delay);
}

void DailyTaskItemView::HideAnim(float delay) {
    FadeTo(0, delay);
}

void DailyTaskItemView::FadeTo(float alpha, float delay) {
    // Two fades at once would both write the group's alpha, so the old one is stopped first.
    if (_currentTween) _currentTween->Kill();
    _currentTween = Tweens::Fade(*_parts.canvasGroup, alpha, FADE_SECONDS).SetDelay(delay);
}

void DailyTaskItemView::SetDone(Callback callback) {
    Tweens::Scale(*_parts.done, 1, DONE_SECONDS)
        .From(Vec3(0))
        .SetEase(Ease::OUT_CUBIC)
        .OnComplete(this, std::move(callback));
}

}  // namespace tindrel
