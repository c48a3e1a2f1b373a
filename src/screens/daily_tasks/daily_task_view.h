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

    /// Whether no set has been drawn today or on a later date.
    static bool IsNewDay();

    /// Whether the last set-up found tasks for the player's level.
    bool IsShowDailyTask() const { return _isShowDailyTask; }

    void SetData() { UpdateData(); }

    /// Analytics have always called it this.
    std::string ReportedName() const override { return "daily_task_popup"; }

    /// Refreshes once the local date is past that of the day's set.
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
    std::chrono::local_days _setsDay{};  ///< The date of the set shown; its countdown ends at the midnight after.
    bool _isShowDailyTask = false;
    bool _fistTimeLogin = false;  ///< The rows have been built in this run.
};

}  // namespace tindrel
