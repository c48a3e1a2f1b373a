/*
 * Answers which shooters the boosters could act on and switches their hints on the board and deck.
 * Both the animation and the availability check rest on IsMoveBoosterTarget, so they share one
 * notion of a stuck shooter.
 */
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/grid_element.h"
#include "gameplay/board/queue_element.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {

bool GridController::IsMoveBoosterTarget(const GridElement* element) const {
    // The booster is for shooters that may be selected but have no path. Linked ones are left out,
    // as they would pull a partner along.
    return element && element->CanSelected() && !element->ConnectedShooter() && element->Shooter() &&
           !CanMoveOut(element->gridData);
}

void GridController::SetBoosterAnimation(bool play) {
    for (const GridElement* element : GridElements) {
        ShooterController* shooter = element ? element->Shooter() : nullptr;
        if (!shooter) continue;
        const bool isTarget = IsMoveBoosterTarget(element);
        // A shooter locked by a key gets no animation even though it counts as a target.
        if (play && isTarget && !element->IsLockedByKey()) {
            shooter->PlayBoosterAnimation();
            continue;
        }
        // Also of a shooter that the booster's own move has just set free.
        shooter->StopBoosterAnimation();
        // Only targets go back to the sleeping look; one that has gained a way out keeps the look
        // it has.
        if (isTarget) shooter->SetAppearance(false, false, true);
    }
}

bool GridController::HasAvailableMoveableShooter() const {
    return std::ranges::any_of(GridElements,
                               [this](const GridElement* element) { return IsMoveBoosterTarget(element); });
}

void GridController::HightLightDeck() {
    for (QueueElement* slot : QueueElements) slot->PlayHightlightVFX();
}

void GridController::StopHightLightDeck() {
    for (QueueElement* slot : QueueElements) slot->StopHightlight();
}

bool GridController::HasShooterInDeck() const {
    return std::ranges::any_of(QueueElements, [](const QueueElement* slot) {
        const ShooterController* shooter = slot->Shooter();
        return shooter && shooter->IsCanSuperShooter();
    });
}

}  // namespace tindrel
