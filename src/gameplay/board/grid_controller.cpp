/*
 * Moves elements from the board into the deck and records which shooter holds each colour.
 * MoveOutElement claims a slot, reparents the element, starts the jump and then raises events,
 * through which a linked partner can re-enter it. CheckShooterLeft runs last and starts the
 * end-game speed-up once no available shooter remains. The colour lock is a separate map that
 * shooters query, take and give back.
 */
#include "gameplay/board/grid_controller.h"

#include "data/level_file.h"
#include "engine/tween/tweens.h"
#include "foundation/event_manager.h"
#include "foundation/user_data.h"
#include "gameplay/belt/spline_movement_manager.h"
#include "gameplay/board/grid_element.h"
#include "gameplay/board/queue_element.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"
#include "gameplay/shooter/shooter_controller.h"
#include "services/sdk/qv_data.h"

namespace tindrel {
namespace {

constexpr float JUMP_HEIGHT = 2;
constexpr float JUMP_SECONDS = 0.3f;

void JumpIntoSlot(ShooterController& shooter) {
    // In the air it would lie over the board and swallow the taps meant for the shooters there.
    shooter.SetTappable(false);
    shooter.SetAppearance(true, false, false);
    shooter.StopBoosterAnimation();
    GameController::Instance()->AllowAddDeck = false;

    // The scale comes first, so that it is final when the jump ends.
    Node& node = shooter.Self();
    Tweens::Scale(node, Configs::SHOOTER_INDEX_SCALE, JUMP_SECONDS).SetEase(Ease::LINEAR);
    // The target is local to the slot, so the element must already be its child.
    Tweens::JumpLocal(node, Configs::SHOOTER_DECK_POS, JUMP_HEIGHT, JUMP_SECONDS)
        .SetEase(Ease::LINEAR)
        .OnComplete(&shooter, [&shooter] {
            // The shooter is prepared for the deck only on landing; until then AllowAddDeck stays
            // false.
            shooter.PrepareInDeck();
            GameController::Instance()->AllowAddDeck = true;
        });
}

}  // namespace

void GridController::OnEnable() {
    if (const auto* level = Self().GetInParents<LevelController>()) _listAvailShooters = level->Shooters();
    IsInitialize = true;
}

bool GridController::IsNeighbor(const GridData& a, const GridData& b) {
    return Cell{a.row, a.column}.Touches({b.row, b.column});
}

GridElement* GridController::ElementAt(const GridData& cell) const {
    for (GridElement* element : GridElements) {
        if (element && element->gridData.IsSameCell(cell)) return element;
    }
    return nullptr;
}

int GridController::GetMaxShootersInColumn() const {
    std::map<int, int> shootersByColumn;
    int most = 0;
    for (const GridElement* element : GridElements) {
        // Walls and other elements without a shooter are skipped before the count rises. Shooters
        // in columns 0, 0, 1 and 0 give 3.
        if (element && element->Shooter()) most = std::max(most, ++shootersByColumn[element->gridData.column]);
    }
    return most;
}

void GridController::CheckNullGridElement() {
    if (!GridElements.empty()) return;
    for (GridElement* element : Self().GetAllInChildren<GridElement>()) GridElements.emplace_back(element);
}

void GridController::MoveOutElement(GridElement& element) {
    element.UnlockByKey();
    QueueElement* slot = FirstFreeSlot();
    if (!slot) return;
    // Claimed before the events below: a linked partner moves out inside the first Raise, and
    // FirstFreeSlot must give it the next slot.
    slot->IsHavedItem = true;

    // Cell and position are copied before the element is reparented, so listeners learn the place
    // it left. It is also off the list by then, so ElementAt finds that cell empty.
    const GridData vacated = element.gridData;
    const Vec3 position = element.Self().Position();
    std::erase(GridElements, &element);

    // A slot that is still growing would fling its new child across the screen.
    Tweens::Complete(&slot->Self());
    element.Self().SetParent(&slot->Self());
    if (ShooterController* shooter = element.Shooter()) JumpIntoSlot(*shooter);

    EventManager::OnElementMovedOut->Raise(vacated, position);
    EventManager::OnCheckMoveShooterBooster->Raise();
    EventManager::OnCheckSuperShooterBooster->Raise();
    CheckShooterLeft(element);
}

void GridController::CheckShooterLeft(const GridElement& element) {
    if (!LoadedLevel() || !element.Shooter() || !IsInitialize) return;
    // The list includes shooters still inside tunnels, so an empty board alone does not start the
    // speed-up. With a configured minimum of 10, level 9 stops at the check below and level 10
    // goes on.
    std::erase(_listAvailShooters, element.Shooter());
    if (!_listAvailShooters.empty()) return;
    if (UserData::CurrentLevel() <
        QuorvaneSDK::QV_Data::GetIntData(QuorvaneSDK::QV_Config::REMOTE_ENDGAME_SPEEDUP_MIN_LEVEL))
        return;

    SplineMovementManager::Instance()->SetEndGameMutiple();
    const Ref<GameController> game = GameController::Instance();
    game->IsDoneEffect = true;
    game->SetIsHighShootSound(true);
}

ShooterController* GridController::ActiveShooter(Configs::COLOR color) const {
    const auto holder = _colorToActiveShooter.find(color);
    return holder == _colorToActiveShooter.end() ? nullptr : holder->second.Get();
}

bool GridController::CanShooterShoot(Configs::COLOR color, const ShooterController& shooter) const {
    const ShooterController* holder = ActiveShooter(color);
    // A colour without a holder is free, and the holder itself may keep firing.
    return !holder || holder == &shooter;
}

void GridController::RegisterActiveShooter(Configs::COLOR color, ShooterController& shooter) {
    // Replaces an existing holder without asking, so callers need CanShooterShoot first.
    _colorToActiveShooter[color] = shooter;
}

void GridController::UnregisterActiveShooter(Configs::COLOR color, const ShooterController& shooter) {
    // Only the current holder can release the colour; a late call from an earlier one leaves its
    // successor in place.
    if (ActiveShooter(color) == &shooter) _colorToActiveShooter.erase(color);
}

}  // namespace tindrel
