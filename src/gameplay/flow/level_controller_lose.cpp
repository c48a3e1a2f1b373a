/*
 * Decides when play stops and which popup follows. CheckLoseCondition() calls a level lost when
 * the deck has no room, the belt is crowded and no shooter in the deck matches a row on the main
 * route. A loss and OnStuck() both clear `_isPlaying`, which also blocks further checks until
 * OnRevive() sets it again.
 */
#include "gameplay/belt/block_row_controller.h"
#include "gameplay/belt/spline_controller.h"
#include "gameplay/belt/spline_rounter.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/queue_element.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/level_popups.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {
namespace {

constexpr int MIN_ROWS_AT_CAPACITY = 5;
constexpr float UNSTUCK_POPUP_DELAY = 0.5f;

bool IsFull(const BlockRowController* row) {
    return row && !row->IsEmpty;
}

}  // namespace

bool LevelController::CheckLoseCondition() {
    const Ref<GameController> game = GameController::Instance();
    if (game->IsUsingSuperBooster || !game->IsAllowWinLose() || !_isPlaying) return false;

    const tindrel::GridController* grid = _parts.gridController;
    const bool isDeckFull = grid && !grid->CanContain(1);
    // The order matters: HasMatchingShooter() uses the main route unchecked and relies on
    // IsBeltAtCapacity() having returned false when there is none.
    if (!isDeckFull || !IsBeltAtCapacity() || HasMatchingShooter()) return false;

    // A deck with fewer slots than MAX_DECK gets the no-space popup; one that has them all gets
    // the lose view.
    if (std::ssize(grid->QueueElements) < Configs::MAX_DECK) {
        LevelPopups::Get().ShowNoSpacePopup();
    } else {
        LevelPopups::Get().ShowLoseGameView();
    }
    _isPlaying = false;
    return true;
}

bool LevelController::IsBeltAtCapacity() const {
    const SplineRounter* route = _splineController ? _splineController->MainRoute() : nullptr;
    if (!route || GameController::Instance()->CountRowEmpty() != 0) return false;
    // Half the route's rows, rounded down, but at least five: a CountRow of 15 asks for 7 full
    // rows, one of 8 asks for 5 rather than 4.
    return std::ranges::count_if(route->SplineInstances(), IsFull) >=
           std::max(route->CountRow / 2, MIN_ROWS_AT_CAPACITY);
}

// Every target is a main row, so the main route holds all the colours that can be shot at.
bool LevelController::HasMatchingShooter() const {
    const auto& rows = _splineController->MainRoute()->SplineInstances();
    return std::ranges::any_of(_parts.gridController->QueueElements, [&rows](const QueueElement* slot) {
        const ShooterController* shooter = slot ? slot->Shooter() : nullptr;
        return shooter && std::ranges::any_of(rows, [shooter](const BlockRowController* row) {
                   return IsFull(row) && row->Color() == shooter->Color();
               });
    });
}

void LevelController::OnRevive() {
    _isPlaying = true;
    ++_reviveCount;
}

void LevelController::StopCheckLose() {
    for (ShooterController* shooter : _parts.shooters) {
        if (shooter) shooter->StopCheckLose();
    }
}

void LevelController::OnStuck() {
    // Play stops at once, although the popup waits half a second. A repeated call finds the flag
    // already cleared and opens no second popup.
    if (!std::exchange(_isPlaying, false)) return;
    After(Seconds(UNSTUCK_POPUP_DELAY), [] { LevelPopups::Get().ShowUnstuckGridPopup(); });
}

}  // namespace tindrel
