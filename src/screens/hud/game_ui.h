#pragma once

#include <vector>

#include "foundation/configs.h"
#include "foundation/singleton.h"
#include "gameplay/flow/level_hud.h"

namespace tindrel {

class BtnBooster;
class Canvas;
class DailyTaskItemView;
class HardLevelOverlay;
class HeartFrame;
class Image;
class Label;
class Rect;
class SpeedUpBtn;
class Tween;

/// The heads-up display over a level: a top bar with the level's number and progress, a bottom bar with the boosters,
/// and what pops up between them. The level drives it through `LevelHud` and the event hub. Lengths are canvas units.
class GameUI final : public Singleton<GameUI>, public LevelHud {
public:
    // The anchored positions from which things slide, and at which a template builds them.
    static constexpr float SETTING_X = 90;
    static constexpr float SPEED_X = -130;
    static constexpr float LEVEL_Y = -105;
    static constexpr float TASK_HIDDEN_Y = 200;
    static constexpr float BOOSTER_PANEL_HIDDEN_Y = 1000;

    struct Parts {
        Ref<Canvas> canvas;
        Ref<Rect> top;
        Ref<Rect> bottom;
        Ref<Rect> btnSetting;
        Ref<Label> txtLevel;         ///< Its parent makes way for the daily task.
        Ref<Label> progressionText;  ///< May be empty.
        Ref<Image> progressionBar;   ///< May be empty.
        Ref<tindrel::SpeedUpBtn> speedUpBtn;
        Ref<tindrel::HeartFrame> heartFrame;
        Ref<HardLevelOverlay> hardLevelOverlay;
        Ref<DailyTaskItemView> dailyTaskItem;
        Ref<Rect> boosterDesContainer;  ///< Describes the armed booster. May be empty.
        Ref<Label> boosterTitle;
        Ref<Label> txtBoosterDes;
        Ref<Image> boosterIcon;
        Ref<Image> textToastImg;
        std::vector<Picture> textToastSprites;        ///< Praise: up to three to draw from, and the highest last.
        std::vector<Ref<BtnBooster>> boosterButtons;  ///< In the order of `Configs::BOOSTER_TYPE`.
    };

    explicit GameUI(Parts parts) : _parts(std::move(parts)) {}

    bool AllowClickBooster = true;

    // The bars

    void OnUpdateUI() override;
    void UpdateProgressionBar();

    /// The intro also blocks all input, until the level lifts the block.
    void AnimUIInGame(bool isIntro) override;

    // Boosters

    const std::vector<Ref<BtnBooster>>& BoosterButtons() const { return _parts.boosterButtons; }

    /// Also sets the belt running.
    void UpdateBoosterUI() override;
    void CheckMoveShooterBooster();
    void CheckSuperShooterBooster();
    void ActiveBooterMove() override;
    void DisableEffectBooster() override;
    void ClearBoosterInUse() override;
    void ShowBoosterDescription(BOOSTER_STATE booster, bool isShow, std::string_view description,
                                std::string_view title, const Picture& icon) override;
    bool IsShowBoosterDesc() const { return _isShowBoosterDesc; }

    // Praise and the banner

    void ShowToast(bool isRandom) override;
    static bool IsHardLevel();
    void CheckHardLevelUI() override;

    // Buttons; the last two are a developer's

    void OnSettingClick();
    void OnClickHeartView();
    void OnClickNextLevel();
    void OnClickShowWin();

    /// The top bar makes way for the row of a daily task, which is ticked off, and comes back with `MoveInUI`.
    void PrepareCompleteDailyTask();
    void MoveInUI();
    void CompleteDailyTask() {}

    tindrel::SpeedUpBtn& SpeedUpBtn() const { return *_parts.speedUpBtn; }
    tindrel::HeartFrame& HeartFrame() const { return *_parts.heartFrame; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckActiveIcon(Configs::BOOSTER_TYPE type);
    int DrawToastIndex();

    /// Returns the last of the slides.
    Tween& SlideForDailyTask(bool isAside);

    Parts _parts;
    int _lastToastSpriteIndex = -1;
    bool _isShowBoosterDesc = false;
};

}  // namespace tindrel
