/*
 * Counts a frozen shooter down by one per shot event and removes its cover once the count runs
 * out. `OnStart` picks the look first, because the later steps reach the cover through
 * `LookInUse`. The start, a shot and a partner's shot all end in `UnlockEffect`, which thaws at
 * most once.
 */
#include "gameplay/board/ice_shooter.h"

#include "engine/animation/particle_effect.h"
#include "engine/render/world_label.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "foundation/event_manager.h"
#include "gameplay/flow/feedback.h"
#include "gameplay/shooter/shooter_controller.h"
#include "services/sdk/qv_data.h"

namespace tindrel {

void IceShooter::OnStart() {
    _isAmber = QuorvaneSDK::QV_Data::GetBoolData(QuorvaneSDK::QV_Config::REMOTE_ENABLE_ALT_OBSTACLE);
    _parts.ice.root->SetActive(!_isAmber);
    _parts.amber.root->SetActive(_isAmber);

    EventManager::OnShooterShot->Subscribe(this, &IceShooter::HandleShooterShot);
    ShowColor();
    Shooter()->SetAppearance(false, false, true);
    Listen();
    ShowCover(true);
    _parts.remainText->SetText(std::to_string(FreezeCount));
    // A count that starts at 0 or below thaws at once, without waiting for a shot.
    UnlockEffect();
}

void IceShooter::OnDestroy() {
    ShooterElement::OnDestroy();
    EventManager::OnShooterShot->Unsubscribe(this);
    if (LookInUse().particleSystem) LookInUse().particleSystem->Self().SetActive(false);
}

void IceShooter::ShowCover(bool isShown) {
    const Look& look = LookInUse();
    look.coverObject->SetActive(isShown);
    if (look.smokeEffect) look.smokeEffect->SetActive(isShown);
    _parts.remainText->Self().SetActive(isShown);
}

void IceShooter::HandleShooterShot() {
    _parts.remainText->SetText(std::to_string(--FreezeCount));
    UnlockEffect();
    if (auto* partner = Partner<IceShooter>()) {
        partner->UnlockEffect();
        RaiseLink();
    }
}

void IceShooter::ShowRefusal() {
    if (!Shooter() || CanSelected()) return ShooterElement::ShowRefusal();
    WrongShake();
}

void IceShooter::UnlockEffect() {
    // The count is tested first, so the flag is not set while ice remains: from 2, the first shot
    // leaves 1 and returns here, the second leaves 0 and goes on.
    if (FreezeCount > 0 || std::exchange(_isThawed, true)) return;
    FreezeCount = 0;
    ShowCover(false);
    Tweens::Complete(LookInUse().coverObject);
    Feedback::PlaySound(Configs::SOUND_INDEX::BREAK_ICE);
    PlayInPlace(LookInUse().particleSystem);
    BecomeUncovered();
    // Later shots no longer lower the count.
    EventManager::OnShooterShot->Unsubscribe(this);
}

void IceShooter::HandleShooterSelected(GridElement* /*element*/) {
    if (IsChoosable()) BecomeReady();
}

}  // namespace tindrel
