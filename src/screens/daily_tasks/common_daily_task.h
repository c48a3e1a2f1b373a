#pragma once

#include <string>

#include "engine/scene/component.h"
#include "screens/daily_tasks/daily_task_data.h"

namespace tindrel {

class DailyTaskItemView;

class IDailyTask {
public:
    /// Starts and stops the counting. Registering twice counts once.
    virtual void Register() = 0;
    virtual void UnRegister() = 0;

    virtual void UpdateProgress(int amount) = 0;
    virtual void OnComplete() = 0;

    /// Back to nothing done and nothing claimed, for a new day.
    virtual void ResetTask() = 0;

    /// Grants the rewards, once. It trusts the row to offer its button only for a goal that was reached.
    virtual void OnClaim() = 0;

    /// Lets go of the row's buttons and stops counting.
    virtual void Remove() = 0;

protected:
    ~IDailyTask() = default;
};

/// Base of the kinds of daily task. A task sits on the node of its row, counts whether or not that row is showing, and
/// writes every change to the store.
class CommonDailyTask : public Component, public IDailyTask {
public:
    /// The amount or the claim has changed.
    Event<> OnChanged;

    const DailyTaskData& Data() const { return _data; }

    /// Binds the task to its row, and takes its progress from the store.
    virtual void InitTask(DailyTaskData data, DailyTaskItemView& itemView);

    void Register() override;
    void UnRegister() override;
    void UpdateProgress(int amount) final;
    void OnComplete() final { UpdateViewState(); }
    void ResetTask() override;
    void OnClaim() final;
    void Remove() final;
    virtual void OnClickGo();

    /// Sets the amount. A row that already offers its claim goes on doing so.
    void ForceUpdateProgress(int amount);

protected:
    void OnDestroy() override;

private:
    std::string ProgressKey() const;
    std::string ClaimedKey() const { return ProgressKey() + "_claimed"; }
    void SaveProgress() const;

    void UpdateViewState();
    void ShowUINormal();
    void ShowUIClaim();
    void ShowUIClaimed();

    DailyTaskData _data;
    Ref<DailyTaskItemView> _view;
};

}  // namespace tindrel
