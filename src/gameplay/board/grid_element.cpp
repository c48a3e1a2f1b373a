/*
 * Answers whether an element may be tapped by combining its own cell, its pair part and its lock
 * part. Those two parts are looked up at creation, while the grid is found through the parent
 * level on demand. Questions about a pair go to the pair part, and a subclass supplies the rule of
 * its kind through `CanSelected`.
 */
#include "gameplay/board/grid_element.h"

#include "gameplay/board/connected_shooter.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/locked_element.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {

void GridElement::OnCreate() {
    _connectedShooter = Self().Get<tindrel::ConnectedShooter>();
    _lockedElement = Self().Get<tindrel::LockedElement>();
}

ShooterController* GridElement::Shooter() const {
    return Self().Get<ShooterController>();
}

void GridElement::SetConnectShooter(tindrel::ConnectedShooter* part) {
    _connectedShooter = part;
}

GridElement& GridElement::ChooseElement() {
    return _connectedShooter ? _connectedShooter->FirstGridElement() : *this;
}

bool GridElement::IsLockByConnectedElement() const {
    return _connectedShooter && !_connectedShooter->CanSelected();
}

bool GridElement::IsLockedByKey() const {
    return _lockedElement && _lockedElement->IsLocked();
}

bool GridElement::CanMoveOutBoth() const {
    return _connectedShooter ? _connectedShooter->CanMoveOutBoth() : HasOwnPath();
}

void GridElement::UnlockByKey() {
    if (_lockedElement) _lockedElement->Unlock();
}

void GridElement::ShowRefusal() {
    ShooterController* shooter = Shooter();
    const GridController* grid = Grid();
    if (!shooter || !grid) return;
    const bool hasPath = HasPath();
    const bool hasRoom = grid->CanContain(_connectedShooter ? ConnectedShooter::SLOTS_NEEDED : 1);
    if (hasPath && hasRoom) return;
    if (!hasPath || IsLockedByKey()) {
        shooter->PlayLockEffect();
    } else {
        shooter->PlayNoSpaceEffect();
    }
}

// A pair meets a stricter test here than in `HasPath`, which is content with this element's own
// way out.
bool GridElement::IsChoosable() const {
    if (!CanSelected() || IsLockedByKey()) return false;
    // The pair's test asks both kinds and both paths.
    return _connectedShooter ? _connectedShooter->CanMoveOutBoth() : HasOwnPath();
}

GridController* GridElement::Grid() const {
    // A failed search is not remembered, so an element asked before it hangs under a level can
    // still find it later.
    if (!_level) _level = Self().GetInParents<LevelController>();
    return _level ? _level->GridController() : nullptr;
}

bool GridElement::HasOwnPath() const {
    const GridController* grid = Grid();
    // Without a grid the way counts as free, whereas `IsOnBoard` answers false.
    return !grid || grid->CanMoveOut(gridData);
}

bool GridElement::IsOnBoard() const {
    const GridController* grid = Grid();
    // The cell is kept after leaving, so the grid must still name this very element there.
    return grid && grid->ElementAt(gridData) == this;
}

}  // namespace tindrel
