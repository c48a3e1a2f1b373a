/*
 * Ties one daily task to its row and to the store. InitTask must come first, as it sets the data
 * that the store keys are built from and the view that the other methods use. Progress then runs
 * through ForceUpdateProgress, which saves, redraws and raises OnChanged, while OnClaim pays the
 * rewards and lets go of the row.
 */
#include "screens/daily_tasks/common_daily_task.h"

#include "engine/core/log.h"
#include "foundation/user_data.h"
#include "foundation/utils.h"
#include "screens/daily_tasks/daily_task_item_view.h"

namespace tindrel {

void CommonDailyTask::InitTask(DailyTaskData data, DailyTaskItemView& itemView) {
    _data = std::move(data);
    _view = itemView;
    // The stored amount and claim replace whatever the caller passed in.
    _data.CurrentAmount = UserData::GetUniqueIntKey(ProgressKey());
    _data.IsClaimed = UserData::CheckUniqueKey(ClaimedKey());

    // Cleared first, so binding the same row again does not make one click call the task twice.
    itemView.OnClickGo.Clear();
    itemView.OnClickGo.Subscribe(this, &CommonDailyTask::OnClickGo);
    itemView.OnClickClaim.Clear();
    itemView.OnClickClaim.Subscribe(this, &CommonDailyTask::OnClaim);
    UpdateViewState();
    itemView.UpdateUI(_data);
}

void CommonDailyTask::OnDestroy() {
    SaveProgress();
    Remove();
}

void CommonDailyTask::Register() {
    Log::Warning("Register");
}

void CommonDailyTask::UnRegister() {
    Log::Warning("UnRegister");
}

void CommonDailyTask::OnClickGo() {
    Log::Warning("Go GamePlay");
}

void CommonDailyTask::UpdateProgress(int amount) {
    ForceUpdateProgress(Utils::SaturatingAdd(_data.CurrentAmount, amount));
    Log::Warning("UpdateProgress - {} - {}", ToString(_data.StaticData.taskType), amount);
}

void CommonDailyTask::ForceUpdateProgress(int amount) {
    _data.CurrentAmount = amount;
    SaveProgress();
    _view->UpdateViewProgress(_data);
    // With a goal of 5, going from 3 to 4 only redraws the progress; reaching 5 switches the row
    // to its claim.
    if (_data.IsCompleted()) UpdateViewState();
    OnChanged.Raise();
}

void CommonDailyTask::ResetTask() {
    _data.CurrentAmount = 0;
    _data.IsClaimed = false;
    UpdateViewState();
    // Adding nothing saves the cleared values and raises OnChanged. The row's state is switched
    // separately above, since this path does so only for a completed task.
    UpdateProgress(0);
}

void CommonDailyTask::OnClaim() {
    // Marked and saved before any reward is paid, so a second call, even one made while paying,
    // returns at once.
    if (std::exchange(_data.IsClaimed, true)) return;
    SaveProgress();
    for (const RewardData& reward : _data.StaticData.rewards) {
        Utils::ReceiveReward(reward, "placement", "placementDetail", "reason", _view->CoinPos());
    }
    Remove();
    UpdateViewState();
    OnChanged.Raise();
}

void CommonDailyTask::Remove() {
    _view->OnClickGo.Clear();
    _view->OnClickClaim.Clear();
    UnRegister();
}

std::string CommonDailyTask::ProgressKey() const {
    // A goal of 5 gives a key ending in "_5", and "_5_claimed" for the claim. Tasks of the same
    // type and goal share their progress, and a changed goal starts under a new key.
    return fmt::format("{}_{}", ToString(_data.StaticData.taskType), _data.StaticData.requiredAmount);
}

void CommonDailyTask::SaveProgress() const {
    UserData::SetUniqueIntKey(ProgressKey(), _data.CurrentAmount);
    UserData::SetUniqueKey(ClaimedKey(), _data.IsClaimed);
}

void CommonDailyTask::UpdateViewState() {
    // The claim comes first: a streak can break after its reward was taken.
    if (_data.IsClaimed) {
        ShowUIClaimed();
    } else if (_data.IsCompleted()) {
        ShowUIClaim();
    } else {
        ShowUINormal();
    }
    _view->ShowAnim(0);
}

void CommonDailyTask::ShowUINormal() {
    _view->ChangeState(Configs::TYPE_DAILY_TASK::NONE);
}

void CommonDailyTask::ShowUIClaim() {
    _view->ChangeState(Configs::TYPE_DAILY_TASK::CLAIM);
}

void CommonDailyTask::ShowUIClaimed() {
    _view->ChangeState(Configs::TYPE_DAILY_TASK::CLAIMED);
}

}  // namespace tindrel
