#include "gameplay/board/rainbow_shooter.h"

#include "engine/scene/node.h"

namespace tindrel {

void RainbowShooter::OnStart() {
    ShowStartLook();
    Listen();
}

void RainbowShooter::HandleShooterSelected(GridElement* element) {
    // Also one that its partner pulls out from under a lock must have a colour to fire.
    if (element == this) {
        ShowColor();
        if (_parts.rainbowLook) _parts.rainbowLook->SetActive(false);
        StopListening();
    }
    if (!IsChoosable()) return;
    Wake();
    RaiseLink();
}

}  // namespace tindrel
