/*
 * Counts down the selections of other shooters and opens the box when the count reaches zero. Each
 * counted selection goes through ChangeBoxState, which either hides the pieces that have fallen or
 * hands over to UnlockEffect. CanSelected reads the same count, so it decides both the look of the
 * box and how a refused tap is shown.
 */
#include "gameplay/board/block_shooter.h"

#include "engine/animation/particle_effect.h"
#include "engine/render/world_label.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "gameplay/flow/feedback.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {
namespace {

constexpr int STAGES = 4;
constexpr float BREAK_VOLUME = 0.5f;

}  // namespace

void BlockShooter::OnCreate() {
    Listen();
    ShowColor();
    // Asleep in its box, as the others are under their covers.
    Shooter()->SetAppearance(false, false, true);
    // Last, because a freezeCount of 0 opens the box at once.
    ChangeBoxState();
}

void BlockShooter::HandleShooterSelected(GridElement* /*element*/) {
    // Selections made during this booster do not wear the box down.
    if (GameController::Instance()->CurrentBooster() == BOOSTER_STATE::SUPPER_BOOSTER) return;
    if (!CanSelected()) {
        --_currentFreezeCount;
        ChangeBoxState();
    } else if (IsChoosable()) {
        BecomeReady();
    }
}

void BlockShooter::ChangeBoxState() {
    _parts.remainText->SetText(std::to_string(_currentFreezeCount));
    if (CanSelected()) {
        UnlockEffect();
        PlayBreak();
        return;
    }

    // With a freezeCount of 5, the counts 5 to 1 give stages 0, 0, 1, 2 and 3, so the first
    // selection drops no piece. The early return above keeps a freezeCount of 0 out of the
    // division.
    const int stage = std::min(STAGES * (_parts.freezeCount - _currentFreezeCount) / _parts.freezeCount, STAGES - 1);
    if (std::exchange(_currentStateIndex, stage) != stage) PlayBreak();
    for (int piece = 0; piece < std::ssize(_parts.boxStates); ++piece)
        _parts.boxStates[piece]->SetActive(piece >= stage);
}

void BlockShooter::ShowRefusal() {
    if (!Shooter() || CanSelected()) return ShooterElement::ShowRefusal();
    WrongShake();
}

void BlockShooter::UnlockEffect() {
    _currentFreezeCount = 0;
    _parts.remainText->Self().SetActive(false);
    _parts.coverObject->SetActive(false);
    // Ends a shake that WrongShake may still have running on the box.
    Tweens::Complete(_parts.coverObject);
    Feedback::PlaySound(Configs::SOUND_INDEX::BREAK_ICE);
    if (_parts.completeEffect) _parts.completeEffect->Play();
    BecomeUncovered();
}

void BlockShooter::PlayBreak() const {
    if (_parts.breakEffect) _parts.breakEffect->Play();
    Feedback::PlaySoundOnce(Configs::SOUND_INDEX::BREAK_CREATE, BREAK_VOLUME);
}

}  // namespace tindrel
