#include "gameplay/board/normal_shooter.h"

namespace tindrel {

void NormalShooter::OnStart() {
    ShowColor();
    if (!ShowStartLook()) Listen();
}

void NormalShooter::HandleShooterSelected(GridElement* /*element*/) {
    if (!IsChoosable()) return;
    BecomeReady();
    RaiseLink();
}

}  // namespace tindrel
