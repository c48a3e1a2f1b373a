/*
 * Keeps a shooter's colour covered until a neighbour is selected, then reveals it and wakes it if
 * it can be chosen. The start in row 0 and a selection both go through `OnUnlock`, which reveals
 * before it asks `IsChoosable`, since that is false while hidden.
 */
#include "gameplay/board/hidden_shooter.h"

#include "engine/render/skin.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/flow/asset_manager.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {

void HiddenShooter::OnStart() {
    Listen();
    _parts.mesh->SetMaterial(AssetManager::Instance()->BlindMaterial());
    Shooter()->SetAppearance(IsChoosable(), false, true);
    if (gridData.row == 0) OnUnlock(true);
}

void HiddenShooter::TurnOffHidden() {
    if (!std::exchange(IsHidden, false)) return;
    ShowColor();
    PlayInPlace(_parts.hiddenEffect);
    _parts.txtHidden->SetActive(false);
    ShowPartnerLook();
}

// Whether it wakes is asked of its key and its partner too, so its own way out does not decide that alone.
void HiddenShooter::OnUnlock(bool /*canMoveOut*/) {
    TurnOffHidden();
    if (IsChoosable()) {
        BecomeReady();
    } else {
        Shooter()->SetAppearance(false, true, false);
    }
}

void HiddenShooter::HandleShooterSelected(GridElement* element) {
    if (!element) return;
    const bool canMoveOut = HasOwnPath();
    // While hidden it waits for a neighbour; once shown, a selection anywhere can wake it.
    if (IsHidden ? !GridController::IsNeighbor(gridData, element->gridData) : !IsChoosable()) return;
    OnUnlock(canMoveOut);

    auto* partner = Partner<HiddenShooter>();
    if (!partner) return;
    // Without a way out of its own, it reveals the partner but does not wake it.
    if (canMoveOut) {
        partner->OnUnlock(true);
        RaiseLink();
    } else {
        partner->TurnOffHidden();
    }
}

}  // namespace tindrel
