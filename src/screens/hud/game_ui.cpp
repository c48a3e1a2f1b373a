/*
 * Turns calls from the level and events from the hub into movement and text on the heads-up
 * display. The level arrives through LevelHud, which OnCreate connects, and the hub's events are
 * heard between OnEnable and OnDisable. Much of the motion goes through Slide, so the bars, the
 * booster panel and the daily-task row share one duration. Which booster is armed is kept in
 * BtnBooster and not here, and the click handlers for settings and hearts ask it before they open
 * anything.
 */
#include "screens/hud/game_ui.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/event_manager.h"
#include "foundation/user_data.h"
#include "gameplay/belt/spline_movement_manager.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"
#include "screens/daily_tasks/daily_task_item_view.h"
#include "screens/framework/feedback.h"
#include "screens/framework/ui_manager.h"
#include "screens/hud/btn_booster.h"
#include "screens/hud/hard_level_overlay.h"
#include "screens/hud/speed_up_btn.h"

namespace tindrel {
namespace {

using Configs::BOOSTER_TYPE;

constexpr float SLIDE_SECONDS = 0.5f;
constexpr float TOP_OUT_Y = 400;
constexpr float BOTTOM_OUT_Y = -300;
// Each delay comes before a slide of half a second, so in an intro the bottom bar is in place
// after 1 second and the top bar after 1.5.
constexpr float TOP_INTRO_DELAY = 1;
constexpr float BOTTOM_INTRO_DELAY = 0.5f;
// A speed and not a duration: a rise from 20% to 70% takes one second.
constexpr float FILL_PER_SECOND = 0.5f;
constexpr float BOOSTER_PANEL_SHOWN_Y = -300;

// Caps the random draw to the first pictures of the list. In a longer list the last one is left
// for the call that is not random.
constexpr int RANDOM_PRAISES = 3;
constexpr float PRAISE_START_Y = -100;
constexpr float PRAISE_FADE_SECONDS = 0.3f;
constexpr float PRAISE_STAY_SECONDS = 0.5f;

/// Where things go to make way for a daily task, and where its row comes to.
constexpr float ASIDE = 200;
constexpr float TASK_SHOWN_Y = -220;

Tween& Slide(Rect& rect, Axis axis, float to, Ease ease) {
    return Tweens::Slide(rect, axis, to, SLIDE_SECONDS).SetEase(ease);
}

// Both bars rest at 0. An intro first puts the bar at outY, wherever it was, and brings it in
// after the delay; otherwise it leaves at once from where it stands.
void SlideBar(Rect& bar, float outY, float introDelay, bool isIntro) {
    Tweens::Kill(&bar.Self());
    if (isIntro) bar.SetAnchoredY(outY);
    Slide(bar, Axis::Y, isIntro ? 0 : outY, Ease::IN_OUT_QUAD).SetDelay(isIntro ? introDelay : 0);
}

}  // namespace

// The UI manager has to exist by now, as the canvas takes its camera from there.
void GameUI::OnCreate() {
    Singleton::OnCreate();
    LevelHud::Connect(*this);
    _parts.canvas->SetCamera(UIManager::Instance()->CameraUI());
}

void GameUI::OnEnable() {
    EventManager::OnCheckMoveShooterBooster->Subscribe(this, &GameUI::CheckMoveShooterBooster);
    EventManager::OnCheckSuperShooterBooster->Subscribe(this, &GameUI::CheckSuperShooterBooster);
    EventManager::OnUpdateUI->Subscribe(this, &GameUI::OnUpdateUI);
    EventManager::OnUpdateProgression->Subscribe(this, &GameUI::UpdateProgressionBar);
}

void GameUI::OnDisable() {
    EventManager::OnCheckMoveShooterBooster->Unsubscribe(this);
    EventManager::OnCheckSuperShooterBooster->Unsubscribe(this);
    EventManager::OnUpdateUI->Unsubscribe(this);
    EventManager::OnUpdateProgression->Unsubscribe(this);
}

void GameUI::OnUpdateUI() {
    // The alternative UI breaks the line after the word: level 12 reads "Lv" above "12" there, and
    // "Level 12" otherwise.
    const char* word = UIManager::Instance()->IsEnableAltUI() ? "Lv\n" : "Level ";
    _parts.txtLevel->SetText(word + std::to_string(UserData::CurrentLevel()));
}

// Works in whole percent: a progression of 45 gives the text "45%" and a fill of 0.45. Without a
// bar the text is not written either.
void GameUI::UpdateProgressionBar() {
    const LevelController* level = LoadedLevel();
    if (!_parts.progressionBar || !level) return;

    const int progression = level->Progression();
    if (_parts.progressionText) _parts.progressionText->SetText(fmt::format("{}%", progression));
    Log::Info("Update Progression {} {} {}", progression, level->TotalShooter(), level->Shooters().size());
    // A fill still under way would go on writing to the bar, over the zero set below.
    Tweens::Kill(_parts.progressionBar);
    // Zero is set at once, since a full bar would need two seconds to drain at the fill speed.
    if (progression == 0) {
        _parts.progressionBar->FillAmount = 0;
    } else {
        Tweens::Fill(*_parts.progressionBar, static_cast<float>(progression) / 100, FILL_PER_SECOND).SpeedBased();
    }
}

// Disarms in both directions. Only the intro touches the input block; sliding out leaves it as it
// is.
void GameUI::AnimUIInGame(bool isIntro) {
    ClearBoosterInUse();
    if (isIntro) UIManager::Instance()->SetToggleBlockScreen(true);
    SlideBar(*_parts.top, TOP_OUT_Y, TOP_INTRO_DELAY, isIntro);
    SlideBar(*_parts.bottom, BOTTOM_OUT_Y, BOTTOM_INTRO_DELAY, isIntro);
}

// Returns early when no level is loaded or there are no buttons, and then the belt is left alone
// as well. The events raised at the end come back to this class while it is enabled, and refresh
// the move and super icons once more.
void GameUI::UpdateBoosterUI() {
    if (!LoadedLevel() || _parts.boosterButtons.empty()) return;
    for (BtnBooster* button : _parts.boosterButtons) {
        button->CheckActiveIcon();
        button->CheckUnlock();
        button->ActiveEffect(false);
    }
    SplineMovementManager::Instance()->PauseBelt(false);
    EventManager::OnCheckSuperShooterBooster->Raise();
    EventManager::OnCheckMoveShooterBooster->Raise();
}

void GameUI::CheckMoveShooterBooster() {
    CheckActiveIcon(BOOSTER_TYPE::MOVE);
}

void GameUI::CheckSuperShooterBooster() {
    CheckActiveIcon(BOOSTER_TYPE::SUPER);
}

void GameUI::ActiveBooterMove() {
    CheckActiveIcon(BOOSTER_TYPE::MOVE);
}

// The value of the type is the index of its button, which is why boosterButtons must keep the
// order of the enum. A type without a button is ignored, as is a call with no level loaded.
void GameUI::CheckActiveIcon(BOOSTER_TYPE type) {
    const auto index = static_cast<std::size_t>(type);
    if (LoadedLevel() && index < _parts.boosterButtons.size()) _parts.boosterButtons[index]->CheckActiveIcon();
}

void GameUI::DisableEffectBooster() {
    for (BtnBooster* button : _parts.boosterButtons) button->ActiveEffect(false);
}

void GameUI::ClearBoosterInUse() {
    BtnBooster::SetBoosterInUse(nullptr);
}

// The booster's state is not used; the caller supplies the texts and the picture. They are written
// only on showing, so the panel keeps its words while it slides away. Hiding also ends the deck's
// highlight and the buttons' effects, if a grid is loaded.
void GameUI::ShowBoosterDescription(BOOSTER_STATE, bool isShow, std::string_view description, std::string_view title,
                                    const Picture& icon) {
    Rect* panel = _parts.boosterDesContainer;
    if (!panel) return;
    Tweens::Kill(panel);
    // Runs in unscaled time, so a paused or slowed game does not hold the panel up. The id is what
    // the Kill above looks for at the next call.
    Slide(*panel, Axis::Y, isShow ? BOOSTER_PANEL_SHOWN_Y : BOOSTER_PANEL_HIDDEN_Y, Ease::OUT_BACK)
        .Unscaled()
        .SetId(panel);
    _isShowBoosterDesc = isShow;

    if (isShow) {
        _parts.txtBoosterDes->SetText(std::string(description));
        _parts.boosterIcon->SetPicture(icon);
        _parts.boosterTitle->SetText(std::string(title));
    } else if (GridController* grid = LoadedGrid()) {
        grid->StopHightLightDeck();
        DisableEffectBooster();
    }
}

void GameUI::ShowToast(bool isRandom) {
    const std::vector<Picture>& praises = _parts.textToastSprites;
    if (praises.empty()) return;

    Image& image = *_parts.textToastImg;
    image.Self().SetActive(true);
    image.SetPicture(isRandom ? praises[DrawToastIndex()] : praises.back());
    image.SetNativeSize();

    // The sequence of an earlier praise ends by switching the image off, which would cut this one
    // short.
    Tweens::Kill(&image);
    // The slide joins the fade-in and outlasts it, 0.5 seconds against 0.3. With the stay and the
    // fade-out the praise takes 1.3 seconds.
    Tweens::NewSequence(image)
        .Append(Tweens::Fade(image, 1, PRAISE_FADE_SECONDS).From(0))
        .Join(Tweens::Slide(image.Frame(), Axis::Y, 0, SLIDE_SECONDS).From(PRAISE_START_Y).SetEase(Ease::OUT_BACK))
        .AppendInterval(PRAISE_STAY_SECONDS)
        .Append(Tweens::Fade(image, 0, PRAISE_FADE_SECONDS))
        .AppendCallback([&image] { image.Self().SetActive(false); });
}

// Draws again until the index differs from the last one, so no random praise comes twice in a row.
// With a single picture that could never end, hence the test of choices. The last index starts at
// -1, which lets the first draw stand.
int GameUI::DrawToastIndex() {
    const int choices = std::min(static_cast<int>(_parts.textToastSprites.size()), RANDOM_PRAISES);
    int index = Random::Range(0, choices);
    while (choices > 1 && index == _lastToastSpriteIndex) index = Random::Range(0, choices);
    return _lastToastSpriteIndex = index;
}

// Without a loaded level the answer is false, and the controller is not asked.
bool GameUI::IsHardLevel() {
    return LoadedLevel() && GameController::Instance()->IsHardLevel();
}

void GameUI::CheckHardLevelUI() {
    _parts.hardLevelOverlay->PlayAnim();
}

void GameUI::OnSettingClick() {
    if (BtnBooster::BoosterInUse() || GameController::Instance()->IsUsingSuperBooster) return;
    PlayButtonSound();
    UIManager::Instance()->ShowGameplaySettingPopup();
}

void GameUI::OnClickHeartView() {
    if (!BtnBooster::BoosterInUse()) UIManager::Instance()->ShowBuyHeartView();
}

void GameUI::OnClickNextLevel() {
    // Stored before the load, so that the new value is in the user data when LoadLevel runs.
    UserData::SetUnlockedLevel(UserData::UnlockedLevel() + 1);
    GameController::Instance()->LoadLevel(false);
}

void GameUI::OnClickShowWin() {
    UIManager::Instance()->ShowWinView();
}

// Three steps, each begun when the one before completes: the top items move aside, the row slides
// in, and the row is marked done. The row then calls MoveInUI, which undoes the first two.
void GameUI::PrepareCompleteDailyTask() {
    SlideForDailyTask(true).OnComplete(this, [this] {
        Slide(Rect::Of(_parts.dailyTaskItem->Self()), Axis::Y, TASK_SHOWN_Y, Ease::OUT_BACK).OnComplete(this, [this] {
            _parts.dailyTaskItem->SetDone([this] { MoveInUI(); });
        });
    });
}

// The row leaves while the top items return, and the screen takes input again from the start of
// this movement.
void GameUI::MoveInUI() {
    SlideForDailyTask(false);
    Slide(Rect::Of(_parts.dailyTaskItem->Self()), Axis::Y, TASK_HIDDEN_Y, Ease::IN_BACK);
}

// The settings button leaves to the left, the speed button to the right and the level's frame
// upwards. All three slides last equally long, so the completion of the returned one can stand for
// them all.
Tween& GameUI::SlideForDailyTask(bool isAside) {
    UIManager::Instance()->SetToggleBlockScreen(isAside);
    UIManager::Instance()->MoveBackBackSideFrameCoin(isAside);
    Slide(*_parts.btnSetting, Axis::X, isAside ? -ASIDE : SETTING_X, Ease::IN_BACK);
    Slide(Rect::Of(_parts.speedUpBtn->Self()), Axis::X, isAside ? ASIDE : SPEED_X, Ease::IN_BACK);
    return Slide(Rect::Of(*_parts.txtLevel->Self().Parent()), Axis::Y, isAside ? ASIDE : LEVEL_Y, Ease::IN_BACK);
}

}  // namespace tindrel
