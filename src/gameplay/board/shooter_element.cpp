/*
 * Supplies the steps by which the kinds of shooter pass from waiting to awake. A kind calls
 * Listen, and its own HandleShooterSelected then decides what each selection means. BecomeReady
 * wakes the figure and ends the listening; BecomeUncovered does so only if the shooter is
 * choosable, after bringing its partner up to date. The start and wake paths share one idle
 * routine handle.
 */
#include "gameplay/board/shooter_element.h"

#include "engine/animation/particle_effect.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "foundation/event_manager.h"
#include "gameplay/board/connected_shooter.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_hud.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {
namespace {

constexpr Vec3 SHAKE_STRENGTH{0.05f, 0, 0};
constexpr float SHAKE_SECONDS = 0.3f;
constexpr int SHAKE_VIBRATO = 25;
constexpr float SHAKE_RANDOMNESS = 90;

}  // namespace

BoxCollider& ShooterElement::Collider() const {
    return *Self().GetInChildren<BoxCollider>(Node::Search::ALL);
}

void ShooterElement::Listen() {
    EventManager::OnShooterSelected->Subscribe(this, &ShooterElement::HandleShooterSelected);
}

void ShooterElement::StopListening() {
    EventManager::OnShooterSelected->Unsubscribe(this);
}

void ShooterElement::ShowColor() {
    Shooter()->SetData(gridData.shooterData.value_or(ShooterData{}).color, ShooterController::FULL_LOAD);
}

bool ShooterElement::ShowStartLook() {
    const bool canGo = IsChoosable();
    Shooter()->SetAppearance(canGo, false, true);
    if (canGo) {
        StartIdle();
        RaiseLink();
    }
    return canGo;
}

void ShooterElement::Wake() {
    Shooter()->SetAppearance(true, true, false);
    StartIdle();
}

void ShooterElement::ShowPartnerLook() const {
    auto* partner = Partner<ShooterElement>();
    if (!partner || !partner->IsOnBoard()) return;
    if (partner->IsChoosable()) {
        // Wake and not BecomeReady: the partner gets a new look but keeps whatever subscription it
        // has.
        partner->Wake();
    } else {
        partner->Shooter()->SetAppearance(false, true, false);
    }
}

void ShooterElement::BecomeReady() {
    Wake();
    StopListening();
}

void ShooterElement::BecomeUncovered() {
    // This comes first because the partner must be refreshed whichever way the early returns below
    // go.
    ShowPartnerLook();
    if (IsChoosable()) {
        BecomeReady();
        return;
    }
    // A key or its partner holds it: it waits on for them.
    if (HasPath()) return;
    LevelHud::Get().ActiveBooterMove();
    // The move booster may already be in use when the cover goes, so the shooter starts its
    // booster animation here.
    if (GameController::Instance()->CurrentBooster() == BOOSTER_STATE::MOVE_SHOOTER) Shooter()->PlayBoosterAnimation();
}

// In the deck the shooter decides for itself when it idles.
void ShooterElement::StartIdle() {
    // While a routine is held, another call starts none, so Wake can be repeated.
    if (!_idleRoutine && IsOnBoard()) _idleRoutine = Run(Shooter()->DelayIdleAnim());
}

void ShooterElement::RaiseLink() const {
    // The type needs its namespace because inside the class the bare name finds the
    // ConnectedShooter() member.
    if (tindrel::ConnectedShooter* pair = ConnectedShooter()) pair->ActiveLink();
}

void ShooterElement::Shake(const Node& cover) {
    // Ends an earlier shake first, so that quick taps do not start one from a displaced position.
    // The new shake moves this node but carries the cover as its id, which is how this call finds
    // it.
    Tweens::Complete(&cover);
    Tweens::Shake(Self(), SHAKE_STRENGTH, SHAKE_SECONDS, SHAKE_VIBRATO, SHAKE_RANDOMNESS).SetId(&cover);
}

void ShooterElement::PlayInPlace(ParticleEffect* effect) const {
    if (!effect) return;
    effect->Play();
    // Once under the grid, the effect no longer moves or vanishes with the shooter.
    if (const GridController* grid = Grid()) effect->Self().SetParent(&grid->Self());
}

GridElement* ShooterElement::LinkedElement() const {
    return ConnectedShooter() ? ConnectedShooter()->ConnectedElement() : nullptr;
}

}  // namespace tindrel
