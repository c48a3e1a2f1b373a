/*
 * Maps each task type to a component and turns game events into progress. Level tasks hear of
 * finished levels and split them into `OnWin` and `OnLoss`; booster tasks compare the spent type
 * with `Counted`; the coin task watches the balance. `Register` and `UnRegister` attach and detach
 * them, and the amounts go to `UpdateProgress`.
 */
#include "screens/daily_tasks/task_kinds.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "foundation/event_manager.h"
#include "foundation/user_data.h"
#include "foundation/utils.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"

namespace tindrel {
namespace {

// Without a level the answer is no, so a caller may use the level after a yes.
bool IsHard(const LevelController* level) {
    return level && level->TypeLevel() != Configs::TYPE_LEVEL::NORMAL;
}

std::string FailedMark(const LevelController& level) {
    return level.Self().Name + "_failed";
}

}  // namespace

// The task lands on the row's own node. There is no default case, so a value outside the enum
// falls out of the switch and throws.
CommonDailyTask& AddDailyTask(Node& row, DailyTaskType taskType) {
    using enum DailyTaskType;
    switch (taskType) {
        case WIN_LEVEL: return row.Add<WinLevelTask>();
        case WIN_HARD_LEVEL: return row.Add<WinHardLevelTask>();
        case WIN_LEVEL_ON_FIRST_TRY: return row.Add<WinHardLevelOnFirstTry>();
        case WIN_STREAK: return row.Add<WinStreakTask>();
        case USE_BOOSTER_ADD_DECK: return row.Add<UseBoosterAddDeckTask>();
        case EARN_COIN: return row.Add<EarnCoinsTask>();
        case CLEAR_PIG: return row.Add<ClearPigsTask>();
        case UNLOCK_HIDDEN_PIG: return row.Add<UnlockHiddenPigTask>();
        case CLEAR_CONNECTED_PIG: return row.Add<ClearConnectedPigTask>();
        case UNLOCK_PIG: return row.Add<UnlockPigTask>();
        case USE_BOOSTER_MOVE_SHOOTER: return row.Add<UseBoosterMoveShooterTask>();
        case USE_BOOSTER_SUPER_SHOOTER: return row.Add<UserBoosterSuperShooterTask>();
    }
    throw std::out_of_range(fmt::format("Task type {} is not supported.", static_cast<int>(taskType)));
}

void LevelTask::Register() {
    EventManager::OnCompleteLevel->Subscribe(this, &LevelTask::OnLevelComplete);
}

void LevelTask::UnRegister() {
    EventManager::OnCompleteLevel->Unsubscribe(this);
}

void WinHardLevelTask::OnWin() {
    if (IsHard(LoadedLevel())) UpdateProgress(1);
}

void WinHardLevelOnFirstTry::OnWin() {
    const LevelController* level = LoadedLevel();
    // A level lost once and won on the second try adds nothing while its mark is still set.
    if (IsHard(level) && !UserData::CheckUniqueKey(FailedMark(*level))) UpdateProgress(1);
}

void WinHardLevelOnFirstTry::OnLoss() {
    // Lost levels are marked whatever their type. The key is also remembered, so that `ResetTask`
    // can lift it; a level lost twice is listed twice.
    if (const LevelController* level = LoadedLevel())
        UserData::SetUniqueKey(_failedLevels.emplace_back(FailedMark(*level)));
}

void WinHardLevelOnFirstTry::ResetTask() {
    LevelTask::ResetTask();
    for (const std::string& mark : std::exchange(_failedLevels, {})) UserData::SetUniqueKey(mark, false);
}

void ShooterCountTask::OnWin() {
    if (const LevelController* level = LoadedLevel()) UpdateProgress(level->TotalShooter());
}

void BoosterTask::Register() {
    EventManager::OnUseBoosterWithType->Subscribe(this, &BoosterTask::OnUseBoosterWithType);
}

void BoosterTask::UnRegister() {
    EventManager::OnUseBoosterWithType->Unsubscribe(this);
}

void BoosterTask::OnUseBoosterWithType(Configs::BOOSTER_TYPE type) {
    if (type == Counted()) UpdateProgress(1);
}

void EarnCoinsTask::InitTask(DailyTaskData data, DailyTaskItemView& itemView) {
    CommonDailyTask::InitTask(std::move(data), itemView);
    // The balance held at the start is the baseline and does not count as earned.
    _currentCoin = UserData::Coin();
}

void EarnCoinsTask::Register() {
    CommonDailyTask::Register();
    EventManager::OnCoinChanged->Subscribe(this, &EarnCoinsTask::OnCoinChanged);
}

void EarnCoinsTask::UnRegister() {
    CommonDailyTask::UnRegister();
    EventManager::OnCoinChanged->Unsubscribe(this);
}

void EarnCoinsTask::OnCoinChanged() {
    // The baseline follows the balance down as well: 100, then 60, then 90 counts 30.
    const int before = std::exchange(_currentCoin, UserData::Coin());
    // The difference is taken in `double`, as that of two `int` values far apart could overflow.
    if (_currentCoin > before) UpdateProgress(Utils::TruncateToInt(static_cast<double>(_currentCoin) - before));
}

}  // namespace tindrel
