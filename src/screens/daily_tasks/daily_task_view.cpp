/*
 * Draws, rebuilds and watches the day's set of tasks, and hands out the chest for finishing it.
 * `UpdateData` is the centre: on a new day it draws a set, resets its tasks and stamps the store;
 * otherwise the first refresh of a run rebuilds the stored set. The stamp dates the set and also
 * identifies the day whose chest was taken. Changes in a task come back through `OnChanged` to
 * `CheckDailyProgress`, which redraws the total and the chest.
 */
#include "screens/daily_tasks/daily_task_view.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/user_data.h"
#include "screens/daily_tasks/daily_task_item_view.h"
#include "screens/daily_tasks/day_stamp.h"
#include "screens/daily_tasks/task_kinds.h"
#include "screens/framework/timer.h"
#include "screens/framework/ui_manager.h"
#include "screens/popups/reward_view.h"

namespace tindrel {
namespace {

namespace chrono = std::chrono;

// Keys of the store: when the day's set was drawn, its name, and the stamp of the last day whose chest was taken.
constexpr char COOLDOWN_KEY[] = "DailyCooldown_LastTime";
constexpr char SET_KEY[] = "DailyTask_Set";
constexpr char CHEST_KEY[] = "DailyTask_ChestTaken";

chrono::local_days Today() {
    return chrono::floor<chrono::days>(Time::ToLocal(Time::Utc()));
}

std::string DayStamp() {
    return UserData::GetUniqueStringKey(COOLDOWN_KEY);
}

/// The local date on which the day's set was drawn; none before the first.
std::optional<chrono::local_days> DrawnOn() {
    const std::optional<LocalTime> drawn = ParseDayStamp(DayStamp());
    if (!drawn) return std::nullopt;
    return chrono::floor<chrono::days>(*drawn);
}

bool IsDone(const Ref<CommonDailyTask>& task) {
    return task->Data().IsCompleted() || task->Data().IsClaimed;
}

}  // namespace

bool DailyTaskView::IsNewDay() {
    // A clock set back to an earlier date is no new day: the set and its progress wait for a date after their own.
    const std::optional<chrono::local_days> drawnOn = DrawnOn();
    return !drawnOn || *drawnOn < Today();
}

void DailyTaskView::SaveCooldownData() {
    // A new stamp no longer equals the one kept under `CHEST_KEY`, which ends the chest's taken
    // state without clearing that key.
    UserData::SetUniqueStringKey(COOLDOWN_KEY, FormatDayStamp(Time::Utc()));
}

void DailyTaskView::OnShow() {
    Popup::OnShow();
    RegisterTasks();
}

void DailyTaskView::OnFadeIn() {
    Popup::OnFadeIn();
    RegisterTasks();
}

void DailyTaskView::OnFocus(bool hasFocus) {
    if (hasFocus) UpdateData();
}

void DailyTaskView::KeepToToday() {
    // Compares with the cached date, since this runs every frame and `DrawnOn` would read and
    // parse the stored text.
    if (Today() > _setsDay) UpdateData();
}

void DailyTaskView::OnUpdate() {
    KeepToToday();
    UpdateCooldownDisplay();
}

void DailyTaskView::UpdateData() {
    if (IsNewDay()) {
        SetupDailyTasks(nullptr);
        // Acts on `_currentTasks`, so it has to follow the set-up that fills them.
        ResetTask();
        SaveCooldownData();
    } else if (!_fistTimeLogin) {
        SetupDailyTasks(_parts.dailyTaskConfigSO.FindSet(UserData::GetUniqueStringKey(SET_KEY)));
    }
    _fistTimeLogin = true;
    // The drawn date may lie ahead if the clock was set back: a set of the 15th seen at noon on
    // the 14th counts down 36 hours.
    _setsDay = DrawnOn().value_or(Today());
    CheckDailyProgress();
    UpdateCooldownDisplay();
}

void DailyTaskView::UpdateCooldownDisplay() {
    if (!_parts.tmpCoolDown) return;
    // Rounded up, so that 0.2 seconds left still counts as 1 and zero is reached at midnight
    // itself.
    const auto left = chrono::ceil<chrono::seconds>(_setsDay + chrono::days(1) - Time::ToLocal(Time::Utc()));
    _parts.tmpCoolDown->SetText(ClockText(left.count()));
}

const DailyTaskSO* DailyTaskView::DrawSet() const {
    const DailyTaskConfig* band = _parts.dailyTaskConfigSO.BandFor(UserData::CurrentLevel());
    return band ? &band->Tasks.at(Random::Range(0, static_cast<int>(band->Tasks.size()))) : nullptr;
}

void DailyTaskView::SetupDailyTasks(const DailyTaskSO* set) {
    // On a later launch a null from `FindSet` also ends here: a set is drawn, while the day's
    // stamp stays as it was.
    if (!set) set = DrawSet();
    _isShowDailyTask = set != nullptr;
    if (!set) return;
    UserData::SetUniqueStringKey(SET_KEY, set->name);
    InitTask(*set);
}

// `std::exchange` empties `_currentTasks` before the first task goes, so code that runs during the
// destruction finds no dying tasks in it. Destroying a task's node takes its row along, as both
// sit on the same node.
void DailyTaskView::InitTask(const DailyTaskSO& set) {
    // At once, since the old tasks save as they go and a new one may have the same key.
    for (const Ref<CommonDailyTask>& task : std::exchange(_currentTasks, {})) task->Self().DestroyNow();
    for (const DailyTaskStaticData& definition : set.tasks) AddRow(definition);
    RegisterTasks();
}

void DailyTaskView::AddRow(const DailyTaskStaticData& definition) {
    const auto build = [&](Node & root) -> auto& {
        return _parts.dailyTaskItemViewTemplate(root, definition);
    };
    DailyTaskItemView& row = Instantiate(build, _parts.list);
    CommonDailyTask& task = AddDailyTask(row.Self(), definition.taskType);
    task.InitTask({.StaticData = definition}, row);
    // Subscribed after `InitTask`, so filling a row does not refresh the total; `UpdateData` does
    // that once at the end.
    task.OnChanged.Subscribe(this, &DailyTaskView::CheckDailyProgress);
    _currentTasks.emplace_back(task);
}

void DailyTaskView::ResetTask() {
    for (const Ref<CommonDailyTask>& task : _currentTasks) task->ResetTask();
}

void DailyTaskView::RegisterTasks() {
    for (const Ref<CommonDailyTask>& task : _currentTasks) task->Register();
}

void DailyTaskView::CheckDailyProgress() {
    const auto done = std::ranges::count_if(_currentTasks, IsDone);
    const auto count = std::ssize(_currentTasks);
    _parts.tmpDailyProgress->SetText(fmt::format("{}/{}", done, count));
    _parts.imgDailyProgressFill->FillAmount = count > 0 ? static_cast<float>(done) / static_cast<float>(count) : 0;

    // An empty list would pass `done == count` as 0 == 0, hence the extra test.
    const bool isEarned = count > 0 && done == count;
    const bool isTaken = UserData::GetUniqueStringKey(CHEST_KEY) == DayStamp();
    // Exactly one of the three nodes is shown: taken wins, then earned, then locked.
    _parts.chestLocked->SetActive(!isEarned && !isTaken);
    _parts.btnClaimDailyTask->Self().SetActive(isEarned && !isTaken);
    _parts.chestTaken->SetActive(isTaken);
}

void DailyTaskView::InitButtons() {
    _parts.btnClaimDailyTask->Bind<&DailyTaskView::OnClickClaim>(*this);
    _parts.btnClose->Bind<&DailyTaskView::OnClickClose>(*this);
}

void DailyTaskView::OnClickClose() {
    OnClickHide(true);
}

void DailyTaskView::OnClickClaim() {
    const RewardView* rewards = UIManager::Instance()->GetPopup<RewardView>();
    // While this popup animates, `OnClickHide` would do nothing and the popup would stay up over
    // the reward. The second test holds back another claim while a reward is owing, as the chest
    // is not marked taken until the grant.
    if (!IsAllowClick || (rewards && rewards->IsOwing())) return;
    Log::Warning("Show popup chest");

    // The reward popup lies beneath the top bar, and so beneath this one.
    OnClickHide(true);
    OpenChest();
}

void DailyTaskView::OpenChest() {
    const Ref<UIManager> ui = UIManager::Instance();
    ui->ShowRewardView(_parts.dailyRerwards);
    auto* rewards = ui->GetPopup<RewardView>();
    if (!rewards) return;

    // Midnight may pass before the grant, and the new day's chest is another.
    rewards->OnGranted.Subscribe(this, [this, stamp = DayStamp()] {
        UserData::SetUniqueStringKey(CHEST_KEY, stamp);
        CheckDailyProgress();
    });
}

}  // namespace tindrel
