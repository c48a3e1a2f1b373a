/*
 * Drives a level's tutorial as a small state machine: the current tutorial, a step index, the
 * level it belongs to and the node the player should touch. `CheckShowTut` starts it and
 * `ShowCurrentStep` shows the first step that has something to point at. `OnUpdate` watches the
 * target and moves on once it is gone, while an introduction has no target and waits for an event
 * instead. Shooters hold their fire from the first step shown until `Stop`, through which every
 * ending passes.
 */
#include "gameplay/tutorial/tutorial_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "foundation/event_manager.h"
#include "foundation/reporting.h"
#include "foundation/text_utils.h"
#include "foundation/user_data.h"
#include "gameplay/belt/block_row_group.h"
#include "gameplay/belt/spline_controller.h"
#include "gameplay/belt/spline_movement_manager.h"
#include "gameplay/board/connected_shooter.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/grid_element.h"
#include "gameplay/board/link_controller.h"
#include "gameplay/board/queue_element.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"
#include "gameplay/shooter/shooter_controller.h"
#include "gameplay/tutorial/tutorial_view.h"

namespace tindrel {
namespace {

using STEP_TYPE = TutorialStep::STEP_TYPE;

// Angles in degrees: at 0 the hand points up at a target above it, at 200 it points down, tilted
// 20 degrees from straight down.
constexpr float HAND_FROM_BELOW = 0;
constexpr float HAND_FROM_ABOVE = 200;

/// The stock of each booster that a player starts with.
constexpr int BOOSTER_GIFT = 2;

/// Null when the board has not that many.
GridElement* NormalShooterAt(const GridController& grid, int index) {
    for (GridElement* element : grid.GridElements) {
        // The index drops only on normal shooters, because the kind is tested first. For a wall,
        // shooter A, an empty cell and shooter B, index 0 gives A and 1 gives B. A negative index
        // never meets 0 and gives null.
        if (element && element->Kind() == ElementKind::NORMAL && index-- == 0) return element;
    }
    return nullptr;
}

// A deck slot stays in place when its shooter leaves, so for a slot being emptied counts as gone
// too.
bool IsGone(const Node* target) {
    if (!target || !target->IsActive()) return true;
    const auto* slot = target->Get<QueueElement>();
    return slot && !slot->IsHavedItem;
}

/// They are what the tap will act on, and so what the lesson is about.
void LiftObstaclesBeside(const GridElement& target, const GridController& grid) {
    for (GridElement* element : grid.GridElements) {
        // Walls are neighbours as well, but a tap does nothing to them that the lesson needs to
        // show.
        const bool isPlain = !element || element->Kind() == ElementKind::NORMAL || element->Kind() == ElementKind::WALL;
        if (isPlain || !GridController::IsNeighbor(element->gridData, target.gridData)) continue;
        TutorialView::Get().HighLightObject(element->Self());
    }
}

/// The starting stock counts as earned when its booster is first taught.
void ReportBoosterGift(Configs::BOOSTER_TYPE type) {
    const std::string flag = fmt::format("Tutorial_booster_give_{}", ToString(type));
    if (UserData::CheckUniqueKey(flag)) return;
    // Stored under a key for each booster type, so replaying the lesson does not report the gift
    // again.
    UserData::SetUniqueKey(flag);
    Reporting::Get().LogResourceEarn({.type = "booster",
                                      .name = Utils::ToLower(ToString(type)),
                                      .amount = BOOSTER_GIFT,
                                      .placement = "in_level",
                                      .placementDetail = "in_level_0",
                                      .reason = "reward"});
}

/// It reads its speed again, which depends on whether the first tutorial is done.
void ResumeBelt() {
    if (const auto belt = SplineMovementManager::Instance()) belt->PauseBelt(false);
}

}  // namespace

void TutorialManager::OnEnable() {
    // The event's flag is ignored: the tutorial is dropped whatever the outcome.
    EventManager::OnCompleteLevel->Subscribe(this, [this](bool) { Stop(); });
}

void TutorialManager::OnDisable() {
    EventManager::OnCompleteLevel->Unsubscribe(this);
}

void TutorialManager::OnUpdate() {
    const TutorialStep* step = CurrentStep();
    if (!step) return;
    // Compared every frame, so a tutorial never carries on over a level that has been replaced.
    if (!_level || _level != LoadedLevel()) {
        // An introduction has a null target, which `IsGone` would take as touched, and the step
        // would be skipped on the next frame.
        Stop();
    } else if (step->stepType != STEP_TYPE::NONE && IsGone(_target)) {
        NextStep();
    }
}

void TutorialManager::CheckShowTut(int levelTut) {
    // Clears what an earlier tutorial left behind, and puts the step index back to 0.
    Stop();
    const auto tutorial = std::ranges::find(_tutorials, levelTut, &TutorialData::LevelIndex);
    if (tutorial == _tutorials.end() || UserData::IsTutorialCompleted(levelTut)) {
        return GameController::Instance()->CheckRatingCondition();
    }
    // The pointer stays valid because `_tutorials` is const and never reallocates.
    _currentTutorial = &*tutorial;
    _level = LoadedLevel();
    ShowCurrentStep();
}

const TutorialStep* TutorialManager::CurrentStep() const {
    // An index past the last step gives null, which is how the loop in `ShowCurrentStep` learns
    // that the tutorial is over.
    if (!_currentTutorial || _currentStepIndex >= _currentTutorial->Steps.size()) return nullptr;
    return &_currentTutorial->Steps[_currentStepIndex];
}

void TutorialManager::ShowCurrentStep() {
    if (!_level) return Stop();
    // Steps that find nothing to show are passed over. With three steps and the second one's
    // target missing, the index goes from 0 to 2; if the third fails too, it reaches 3 and the
    // tutorial is completed.
    for (; CurrentStep(); ++_currentStepIndex) {
        if (Show(*CurrentStep())) return PauseGameDelayed();
    }
    CompleteTutorial();
}

void TutorialManager::NextStep() {
    // A late call, after the tutorial has ended, does nothing.
    if (!_currentTutorial) return;
    ResumeBelt();
    // Clears the old step while the index still points to it. Fire stays held in between, since
    // only `Stop` releases it.
    ClearStep();
    ++_currentStepIndex;
    ShowCurrentStep();
    EventManager::OnUpdateUI->Raise();
}

void TutorialManager::CompleteTutorial() {
    // Must come before `Stop`, which forgets the tutorial, and before `ResumeBelt`, whose speed
    // depends on what is completed.
    if (_currentTutorial) UserData::SetTutorialCompleted(_currentTutorial->LevelIndex);
    Stop();
    ResumeBelt();
}

void TutorialManager::PauseGameDelayed() {
    // Takes effect at once, and only on the shooters that the level lists at this moment.
    AllowShoot(false);
}

void TutorialManager::DisableIntro() {
    // Unsubscribed straight away, so a second tap in the same frame cannot skip a further step.
    EventManager::OnTutorialIntro->Unsubscribe(this);
    DisableTutorialHighlightBlock();
    // The tapped shooter is still on the board, and the next step must not count it.
    After(EndOfFrame(), [this] { NextStep(); });
}

void TutorialManager::DisableTutorialHighlightBlock() {
    TutorialView::Get().DisableTextTut();
}

bool TutorialManager::Show(const TutorialStep& step) {
    switch (step.stepType) {
        case STEP_TYPE::ITEM:
        case STEP_TYPE::LINK: return ShowShooter(step);
        case STEP_TYPE::BOOSTER: return ShowBooster(step);
        case STEP_TYPE::HOLDER: return ShowHolder(step);
        case STEP_TYPE::NONE: return ShowIntro(step);
    }
    // A step type without a case counts as nothing to show and is passed over.
    return false;
}

bool TutorialManager::ShowShooter(const TutorialStep& step) {
    const GridController& grid = *_level->GridController();
    const GridElement* element = NormalShooterAt(grid, step.ItemIndex);
    if (!element) return false;
    PointAt(element->Self(), step);
    LiftObstaclesBeside(*element, grid);

    const GridElement* bonus = NormalShooterAt(grid, step.IndexBonus);
    // The bonus shooter is optional; the step already stands without it.
    if (!bonus) return true;
    TutorialView::Get().HighLightObject(bonus->Self());
    // For a linked pair the link between the two is lifted as well, so it does not stay hidden
    // under the mask.
    const ConnectedShooter* pair = step.stepType == STEP_TYPE::LINK ? bonus->ConnectedShooter() : nullptr;
    if (pair && pair->Link()) TutorialView::Get().HighLightObject(pair->Link()->Self());
    return true;
}

bool TutorialManager::ShowBooster(const TutorialStep& step) {
    ReportBoosterGift(static_cast<Configs::BOOSTER_TYPE>(step.ItemIndex));
    TutorialView& view = TutorialView::Get();
    // `ItemIndex` is both the booster type and the button's position, so the two orders have to
    // agree.
    _target = view.BoosterButton(step.ItemIndex);
    if (!_target) return false;
    view.HighlightUIObject(*_target);
    view.SetDescriptionText(step.Description);
    view.ShowHandAtUIObject(*_target, HAND_FROM_ABOVE);
    return true;
}

bool TutorialManager::ShowHolder(const TutorialStep& step) {
    const auto& deck = _level->GridController()->QueueElements;
    // The first occupied slot in deck order is the one to touch.
    const auto slot = std::ranges::find_if(deck, [](const QueueElement* each) { return each && each->IsHavedItem; });
    if (slot == deck.end()) return false;
    PointAt((*slot)->Self(), step);
    return true;
}

bool TutorialManager::ShowIntro(const TutorialStep& step) {
    if (!_level->SplineController()) return false;
    HighlightRows(true);
    TutorialView::Get().SetTextIntro(step.Description);
    // Marked as soon as the text appears, not at the end, so leaving midway does not bring the
    // introduction back for this level.
    UserData::SetTutorialCompleted(UserData::CurrentLevel());
    EventManager::OnTutorialIntro->Subscribe(this, &TutorialManager::DisableIntro);
    return true;
}

void TutorialManager::PointAt(Node& target, const TutorialStep& step) {
    // This is the node that `OnUpdate` watches to tell when the step is done.
    _target = target;
    TutorialView& view = TutorialView::Get();
    view.HighlightWorldSpaceObject(target);
    view.SetDescriptionText(step.Description);
    view.ShowHandAtWorldObject(target, HAND_FROM_BELOW);
}

void TutorialManager::ClearStep() {
    StopAllRoutines();
    _target = nullptr;
    EventManager::OnTutorialIntro->Unsubscribe(this);
    // Needs `_level` to reach the belt, so the level may be forgotten only after this.
    HighlightRows(false);
    TutorialView& view = TutorialView::Get();
    view.DisableTextTut();
    view.DisableHighlight();
    view.HideHand();
}

void TutorialManager::Stop() {
    ClearStep();
    // Like `ClearStep`, this works through `_level`; once that is null, the shooters would keep
    // holding their fire.
    AllowShoot(true);
    _currentTutorial = nullptr;
    _currentStepIndex = 0;
    _level = nullptr;
}

void TutorialManager::AllowShoot(bool isAllowed) {
    if (!_level) return;
    for (ShooterController* shooter : _level->Shooters()) {
        if (shooter) shooter->AllowShoot = isAllowed;
    }
}

void TutorialManager::HighlightRows(bool isActive) {
    // Without a level or a belt there is nothing to light up, as when `Stop` runs before any
    // tutorial.
    const SplineController* belt = _level ? _level->SplineController() : nullptr;
    if (!belt) return;
    for (BlockRowGroup* group : belt->BlockRowGroupsActive) {
        if (group) group->ActiveHightlight(isActive);
    }
}

}  // namespace tindrel
