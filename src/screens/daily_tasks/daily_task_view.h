#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "data/daily_task_config.h"
#include "screens/framework/popup.h"

namespace tindrel {

class Button;
class CommonDailyTask;
class DailyTaskItemView;
class Label;

/// The day's tasks, the time until local midnight, and the chest for completing them all. The first refresh of a day
/// draws a set and starts it from nothing; the store remembers which, for later launches. The tasks live on the rows,
/// and go on counting while the popup is hidden; the popup is made hidden at launch, so that they count from then.
class DailyTaskView final : public Popup, public PerFrame {
public:
    static constexpr PopupTraits<DailyTaskView> TRAITS{.keepsTopBar = true};

    struct Parts {
        DailyTaskConfigSO dailyTaskConfigSO;
        std::function<DailyTaskItemView&(Node& root, const DailyTaskStaticData& task)> dailyTaskItemViewTemplate;
        Ref<Node> list;  ///< Takes the rows.
        Ref<Label> tmpDailyProgress;
        Ref<Image> imgDailyProgressFill;
        Ref<Button> btnClaimDailyTask;
        Ref<Node> chestLocked;  ///< These two stand in for the chest's button, before and after.
        Ref<Node> chestTaken;
        Ref<Button> btnClose;
        Ref<Label> tmpCoolDown;
        std::vector<ChestReward> dailyRerwards;
    };

    DailyTaskView(Shell shell, Parts parts) : Popup(std::move(shell)), _parts(std::move(parts)) {}

    /// Whether no set has been drawn today.
    static bool IsNewDay();

    /// Whether the last set-up found tasks for the player's level.
    bool IsShowDailyTask() const { return _isShowDailyTask; }

    void SetData() { UpdateData(); }

    /// Analytics have always called it this.
    std::string ReportedName() const override { return "daily_task_popup"; }

    /// Refreshes when the local date is no longer the one of the last refresh.
    void KeepToToday();
    void OnShow() override;
    void OnFadeIn() override;

private:
    void OnStart() override { InitButtons(); }
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;

    void UpdateData();
    static void SaveCooldownData();
    void UpdateCooldownDisplay();

    /// Null when the player's level has no band.
    const DailyTaskSO* DrawSet() const;

    /// Builds the rows of that set, or without one, of a set newly drawn.
    void SetupDailyTasks(const DailyTaskSO* set);
    void InitTask(const DailyTaskSO& set);
    void AddRow(const DailyTaskStaticData& definition);
    void ResetTask();
    void RegisterTasks();
    void CheckDailyProgress();

    void InitButtons();
    void OnClickClaim();
    void OnClickClose();
    void OpenChest();

    Parts _parts;
    std::vector<Ref<CommonDailyTask>> _currentTasks;
    std::chrono::local_days _refreshedOn{};
    bool _isShowDailyTask = false;
    bool _fistTimeLogin = false;  ///< The rows have been built in this run.
};

}  // namespace tindrel
