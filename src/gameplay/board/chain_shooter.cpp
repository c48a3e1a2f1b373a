/*
 * Keeps a shooter asleep under a coloured chain until a shooter of that colour is selected.
 */
#include "gameplay/board/chain_shooter.h"

#include "engine/animation/particle_effect.h"
#include "engine/render/skin.h"
#include "gameplay/flow/asset_manager.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {

void ChainShooter::OnStart() {
    ShowColor();
    Shooter()->SetAppearance(false, false, true);
    Listen();
    _parts.chainMesh->SetMaterial(AssetManager::Instance()->GetChainMaterial(_parts.chainColor));
}

void ChainShooter::HandleShooterSelected(GridElement* element) {
    // Some selections bring no element or no shooter data, and these cannot break the chain.
    if (_isChained && element && element->gridData.shooterData &&
        element->gridData.shooterData->color == _parts.chainColor) {
        _isChained = false;
        _parts.chainMesh->Self().SetActive(false);
        PlayInPlace(_parts.breakEffect);
        ShowPartnerLook();
    }
    // Outside the branch above, so the selection that breaks the chain can also make this shooter
    // ready.
    if (IsChoosable()) BecomeReady();
}

}  // namespace tindrel
