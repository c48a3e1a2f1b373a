/*
 * Flips a zip bag between open and closed on each OnShooterChoice event for as long as its shooter
 * is on the board. The isUnzipped flag is the single state behind CanSelected and the mesh weight,
 * so it changes before either look is refreshed. The start sets the weight directly, and later
 * changes are tweened.
 */
#include "gameplay/board/zip_shooter.h"

#include "engine/scene/node.h"
#include "foundation/event_manager.h"
#include "gameplay/flow/feedback.h"
#include "gameplay/shooter/morph_tween.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {
namespace {

constexpr float ZIP_SECONDS = 0.3f;
constexpr float ZIP_VOLUME = 0.5f;

}  // namespace

void ZipShooter::OnStart() {
    EventManager::OnShooterChoice->Subscribe(this, &ZipShooter::HandleShooterChoiced);
    ShowColor();
    if (_parts.zipMesh) _parts.zipMesh->SetWeight(ZipWeight());
    // It is built asleep, and may be the very first move.
    if (IsChoosable()) Shooter()->SetAppearance(true, false, true);
}

void ZipShooter::OnDestroy() {
    // Replaces the base version, which drops OnShooterSelected; this kind never calls Listen, so
    // this is its only subscription.
    EventManager::OnShooterChoice->Unsubscribe(this);
}

void ZipShooter::SetUnzipped(bool unzipped) {
    _parts.isUnzipped = unzipped;
    AnimateZip();
}

void ZipShooter::HandleShooterChoiced(GridElement* /*element*/) {
    // It was chosen itself, or pulled out by its partner.
    if (!IsOnBoard()) {
        EventManager::OnShooterChoice->Unsubscribe(this);
        // The bag is hidden at the first choice heard after the shooter has left, and no later
        // move reaches it.
        _parts.coverObject->SetActive(false);
        return;
    }
    SetUnzipped(!_parts.isUnzipped);
    using Configs::SOUND_INDEX;
    Feedback::PlaySoundOnce(_parts.isUnzipped ? SOUND_INDEX::ZIP_CLOSE : SOUND_INDEX::ZIP_OPEN, ZIP_VOLUME);
    Shooter()->SetAppearance(IsChoosable(), true, false);
    // The partner's look may depend on this bag, so it is refreshed after the flip.
    ShowPartnerLook();
}

void ZipShooter::AnimateZip() {
    if (_parts.zipMesh) TweenWeight(*_parts.zipMesh, ZipWeight(), ZIP_SECONDS);
}

float ZipShooter::ZipWeight() const {
    return _parts.isUnzipped ? Morph::FULL : 0;
}

}  // namespace tindrel
