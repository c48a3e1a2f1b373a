/*
 * Ties two board elements together, so that when one moves out the other follows within the same
 * event. Each side listens for OnElementMovedOut until either cell of the pair is vacated, then
 * moves its own element if the partner was the one that left.
 */
#include "gameplay/board/connected_shooter.h"

#include "foundation/event_manager.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/grid_element.h"
#include "gameplay/board/link_controller.h"

namespace tindrel {

void ConnectedShooter::OnStart() {
    EventManager::OnElementMovedOut->Subscribe(this, &ConnectedShooter::HandleElementMovedOut);
}

void ConnectedShooter::StopListening() {
    EventManager::OnElementMovedOut->Unsubscribe(this);
}

GridElement& ConnectedShooter::Element() const {
    return *Self().Get<GridElement>();
}

void ConnectedShooter::SetLink(LinkController* link) {
    _parts.link = link;
}

bool ConnectedShooter::CanSelected() const {
    const GridController* grid = Element().Grid();
    return CanMoveOutBoth() && grid && grid->CanContain(SLOTS_NEEDED);
}

bool ConnectedShooter::CanMoveOutBoth() const {
    const GridElement* partner = ConnectedElement();
    if (!partner || !partner->CanSelected() || !Element().CanSelected()) return false;
    // One way out is enough, since the first to leave vacates its cell for the other.
    return Element().HasOwnPath() || partner->HasOwnPath();
}

GridElement& ConnectedShooter::FirstGridElement() const {
    GridElement& partner = *_parts.connectedShooter;
    return Element().gridData.column < partner.gridData.column ? Element() : partner;
}

void ConnectedShooter::ActiveLink() {
    if (_parts.link) _parts.link->SetActiveLink();
}

void ConnectedShooter::HandleElementMovedOut(const GridData& data, Vec3 /*position*/) {
    GridElement& element = Element();
    const bool isOwnCell = data.IsSameCell(element.gridData);
    const bool isPartnersCell = ConnectedElement() && data.IsSameCell(ConnectedElement()->gridData);
    if (!isOwnCell && !isPartnersCell) return;

    // Must come before MoveOutElement, which raises this same event again for this element's own
    // cell.
    StopListening();
    // The exchange runs first, so the flag is set even when this element led the move. Only a side
    // that is still at rest gets pulled along, and it then announces its own selection.
    if (std::exchange(IsMovingOut, true) || isOwnCell) return;
    element.Grid()->MoveOutElement(element);
    EventManager::OnShooterSelected->Raise(&element);
    if (_parts.link) _parts.link->SetDeactiveLink();
}

}  // namespace tindrel
