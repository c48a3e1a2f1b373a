#pragma once

/// The twelve kinds of daily task. Each counts one thing that it hears of on the event hub.

#include <string>
#include <vector>

#include "screens/daily_tasks/common_daily_task.h"

namespace tindrel {

/// Adds the task of that kind to a row's node. Throws `std::out_of_range` for a value that is no kind.
CommonDailyTask& AddDailyTask(Node& row, DailyTaskType taskType);

/// Base of the kinds that count levels. The level that ended is still loaded when they hear of it.
class LevelTask : public CommonDailyTask {
public:
    void Register() final;
    void UnRegister() final;

private:
    void OnLevelComplete(bool isWin) { isWin ? OnWin() : OnLoss(); }

    virtual void OnWin() { UpdateProgress(1); }
    virtual void OnLoss() {}
};

class WinLevelTask final : public LevelTask {};

class WinStreakTask final : public LevelTask {
    void OnLoss() override { ForceUpdateProgress(0); }
};

class WinHardLevelTask final : public LevelTask {
    void OnWin() override;
};

/// Marks the levels that are lost, in the store. A reset lifts the marks that this task has set.
class WinHardLevelOnFirstTry final : public LevelTask {
public:
    void ResetTask() override;

private:
    void OnWin() override;
    void OnLoss() override;

    std::vector<std::string> _failedLevels;
};

/// Counts all the shooters of a level that is won, whatever held them.
class ShooterCountTask : public LevelTask {
    void OnWin() final;
};

class ClearPigsTask final : public ShooterCountTask {};
class UnlockHiddenPigTask final : public ShooterCountTask {};
class ClearConnectedPigTask final : public ShooterCountTask {};
class UnlockPigTask final : public ShooterCountTask {};

/// Counts the boosters of one type that are spent.
class BoosterTask : public CommonDailyTask {
public:
    void Register() final;
    void UnRegister() final;

private:
    void OnUseBoosterWithType(Configs::BOOSTER_TYPE type);

    virtual Configs::BOOSTER_TYPE Counted() const = 0;
};

class UseBoosterAddDeckTask final : public BoosterTask {
    Configs::BOOSTER_TYPE Counted() const override { return Configs::BOOSTER_TYPE::SLOT; }
};

class UseBoosterMoveShooterTask final : public BoosterTask {
    Configs::BOOSTER_TYPE Counted() const override { return Configs::BOOSTER_TYPE::MOVE; }
};

class UserBoosterSuperShooterTask final : public BoosterTask {
    Configs::BOOSTER_TYPE Counted() const override { return Configs::BOOSTER_TYPE::SUPER; }
};

/// Counts every rise of the balance. Spending takes nothing away.
class EarnCoinsTask final : public CommonDailyTask {
public:
    void InitTask(DailyTaskData data, DailyTaskItemView& itemView) override;
    void Register() override;
    void UnRegister() override;

private:
    void OnCoinChanged();

    int _currentCoin = 0;
};

}  // namespace tindrel
