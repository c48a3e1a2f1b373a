#include "gameplay/board/normal_shooter.h"

#include "engine/physics/box_collider.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {

void NormalShooter::OnStart() {
    ShowColor();
    // Still on its way out of a tunnel, where no tap can find it.
    if (!Collider().Enabled()) {
        Shooter()->SetAppearance(false, false, true);
        Listen();
        return;
    }
    if (!ShowStartLook()) Listen();
}

void NormalShooter::Arrive() {
    Collider().SetEnabled(true);
    HandleShooterSelected(nullptr);
}

void NormalShooter::HandleShooterSelected(GridElement* /*element*/) {
    // One still coming out of a tunnel wakes when it has arrived.
    if (!Collider().Enabled() || !IsChoosable()) return;
    BecomeReady();
    RaiseLink();
}

}  // namespace tindrel
