/*
 * Derives a level's part lists from the nodes below it. CollectAllShooters() gathers the shooters,
 * and GenerateColorsFromShooters() turns that list into belt colours in the same order, so it has
 * to run second. The grid is found and placed independently of both.
 */
#include "data/level_file.h"
#include "engine/scene/node.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/normal_shooter.h"
#include "gameplay/board/tunel.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {

void LevelController::CollectAllShooters() {
    std::vector<Ref<ShooterController>> queued;
    // Queued shooters are gathered first, so that the search below can leave them out and they can
    // go in after those on the board.
    for (const Tunel* tunnel : Self().GetAllInChildren<Tunel>(Node::Search::ALL)) {
        for (const NormalShooter* element : tunnel->Shooters) {
            if (element && element->Shooter()) queued.emplace_back(element->Shooter());
        }
    }

    _parts.shooters.clear();
    for (ShooterController* shooter : Self().GetAllInChildren<ShooterController>(Node::Search::ALL)) {
        const bool isQueued = std::ranges::count(queued, shooter, &Ref<ShooterController>::Get) > 0;
        // Two tests, because a queued shooter need not be a child of its tunnel's node.
        if (!isQueued && !shooter->Self().GetInParents<Tunel>()) _parts.shooters.emplace_back(shooter);
    }
    _parts.shooters.insert(_parts.shooters.end(), queued.begin(), queued.end());
}

void LevelController::GenerateColorsFromShooters() {
    _parts.listColor.clear();
    for (const ShooterController* shooter : _parts.shooters) {
        _parts.listColor.insert(_parts.listColor.end(), LevelFile::GROUPS_PER_SHOOTER, {shooter->Color(), false});
    }
}

void LevelController::GetGridControllerAndSetLocalZ() {
    _parts.gridController = Self().GetInChildren<tindrel::GridController>(Node::Search::ALL);
    if (!_parts.gridController) return;
    Node& grid = _parts.gridController->Self();
    // Only z is forced; x and y keep the values they had.
    grid.SetLocalPosition({grid.LocalPosition().x, grid.LocalPosition().y, GRID_Z});
}

}  // namespace tindrel
