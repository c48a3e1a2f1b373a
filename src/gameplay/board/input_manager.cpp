/*
 * Finds the element under a tap and either moves its shooter into the deck or spends an armed
 * booster on it. `OnUpdate` filters the tap, `TryRaycastElement` finds the element and
 * `HandleElementClick` picks the path by the armed booster. The super booster works on shooters in
 * the deck, so its path skips the test that the element is on the board. A booster is disarmed and
 * spent before its use is announced, so listeners find it already put away.
 */
#include "gameplay/board/input_manager.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_query.h"
#include "foundation/event_manager.h"
#include "foundation/user_data.h"
#include "gameplay/board/connected_shooter.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/grid_element.h"
#include "gameplay/board/queue_element.h"
#include "gameplay/flow/feedback.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/level_hud.h"
#include "gameplay/flow/level_names.h"
#include "gameplay/flow/loaded_level.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {
namespace {

using Configs::BOOSTER_TYPE;
using Configs::SOUND_INDEX;

void MoveIntoDeck(GridElement& chosen) {
    // The pair is marked before the grid is touched, so the mark is already set for whatever the
    // move and its events call.
    if (ConnectedShooter* pair = chosen.ConnectedShooter()) pair->IsMovingOut = true;
    LoadedGrid()->MoveOutElement(chosen);
    EventManager::OnShooterSelected->Raise(&chosen);
    EventManager::OnShooterChoice->Raise(&chosen);
    EventManager::OnCheckMoveShooterBooster->Raise();
    Feedback::PlaySound(SOUND_INDEX::TAP_SHOOTER_OK);
    Feedback::Vibrate(VibrationType::Light);
}

void Disarm() {
    GameController::Instance()->SetCurrentBooster(BOOSTER_STATE::NONE);
    LevelHud::Get().ClearBoosterInUse();
}

void SpendBooster(BOOSTER_TYPE type) {
    Disarm();
    UserData::SetBoosterUseCount(type, -1, InLevelDetail(), "use_booster", "in_level");
}

void AnnounceBoosterUse(BOOSTER_TYPE type) {
    EventManager::OnUseBooster->Raise();
    EventManager::OnUseBoosterWithType->Raise(type);
}

}  // namespace

void InputManager::OnUpdate() {
    if (!AllowClick) return;
    const std::optional<Vec2> tap = TryGetPointerDown();
    if (!tap || IsPointerOverUI(*tap)) return;
    if (GridElement* element = TryRaycastElement(*tap)) HandleElementClick(*element);
}

std::optional<Vec2> InputManager::TryGetPointerDown() {
    return Input::PrimaryDown();
}

bool InputManager::IsPointerOverUI(Vec2 screenPosition) {
    return UiQuery::IsOverUi(screenPosition);
}

GridElement* InputManager::TryRaycastElement(Vec2 screenPos) {
    const Camera* camera = _parts.raycastCamera ? _parts.raycastCamera.Get() : Camera::Main();
    if (!camera) return nullptr;
    const LayerMask mask = _parts.elementLayer != 0 ? _parts.elementLayer : ~MaskOf(Layers::IGNORE_RAYCAST);
    const auto hit = Physics::Raycast(camera->ScreenRay(screenPos), _parts.maxRayDistance, mask);
    if (!hit) return nullptr;

    // The lookup adds an empty entry for a new collider. If no element is found above it, the
    // entry stays empty and the next tap searches again.
    Ref<GridElement>& element = _colliderToElementCache[hit->collider];
    if (!element) element = hit->collider->Self().GetInParents<GridElement>();
    return element;
}

void InputManager::HandleElementClick(GridElement& element) {
    Log::Info("Click {}", element.Self().Name);
    const LevelController* level = LoadedLevel();
    if (!level || !level->IsPlaying()) return;

    const BOOSTER_STATE booster = GameController::Instance()->CurrentBooster();
    if (booster == BOOSTER_STATE::SUPPER_BOOSTER) {
        HandleSuperBooster(element);
    } else if (element.IsOnBoard()) {
        HandleNormalClick(element, booster == BOOSTER_STATE::MOVE_SHOOTER);
    }
}

bool InputManager::IsShooterInDeck(const GridElement* element) {
    const ShooterController* shooter = element ? element->Shooter() : nullptr;
    const QueueElement* slot = shooter ? element->Self().GetInParents<QueueElement>() : nullptr;
    // Sitting below a slot is not enough: the slot must also name this shooter as its own.
    return slot && slot->Shooter() == shooter;
}

bool InputManager::IsAccepted(const GridElement& element, bool isMoveShooter) {
    if (!element.CanSelected() || element.IsLockedByKey() || element.IsLockByConnectedElement()) return false;
    if (isMoveShooter && element.ConnectedShooter()) return false;
    // The inequality flips the path rule: a plain tap needs a way out, and the move booster needs
    // there to be none. With a path and the booster armed, true != true refuses the tap.
    return element.HasPath() != isMoveShooter && LoadedGrid()->CanContain(1);
}

void InputManager::HandleNormalClick(GridElement& element, bool isMoveShooter) {
    if (!IsAccepted(element, isMoveShooter)) {
        Feedback::PlaySound(SOUND_INDEX::TAP_SHOOTER_LOCKED);
        // A refused tap leaves the move booster armed, as it is spent only on acceptance.
        if (!isMoveShooter) element.ShowRefusal();
    } else if (const ShooterController* shooter = element.Shooter()) {
        EventManager::OnTutorialIntro->Raise();
        // In a pair the tapped element may not be the one that goes first, so `ChooseElement`
        // decides.
        if (!shooter->IsInDeck) MoveIntoDeck(element.ChooseElement());
        if (isMoveShooter) {
            SpendBooster(BOOSTER_TYPE::MOVE);
            AnnounceBoosterUse(BOOSTER_TYPE::MOVE);
            LevelHud::Get().DisableEffectBooster();
        }
    }
    // Both outcomes are recorded, with the element that was tapped and not the one that moved
    // first.
    LastSelectedElement = element;
    OnGridElementClicked->Raise(&element);
}

void InputManager::HandleSuperBooster(GridElement& element) {
    // While one is already running, the tap is dropped and the armed state is left as it is.
    if (GameController::Instance()->IsUsingSuperBooster) return;

    // One that is still in the air would have its jump and its rise fight over it.
    ShooterController* shooter = IsShooterInDeck(&element) ? element.Shooter() : nullptr;
    if (!shooter || !shooter->IsInDeck || !shooter->IsCanSuperShooter()) {
        // A tap on an unsuitable element cancels the booster without taking one from the count.
        Disarm();
        return;
    }
    shooter->EnableSuperShooterMode();
    LoadedGrid()->StopHightLightDeck();
    EventManager::OnShooterSelected->Raise(&element);
    SpendBooster(BOOSTER_TYPE::SUPER);
    LevelHud::Get().DisableEffectBooster();
    EventManager::OnCheckSuperShooterBooster->Raise();
    AnnounceBoosterUse(BOOSTER_TYPE::SUPER);
}

}  // namespace tindrel
