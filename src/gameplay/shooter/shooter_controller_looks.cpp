/*
 * Gives a shooter its visible behaviour: waking and falling asleep, the bullet count, aiming and
 * recoil, the idle in the deck, the release and the booster clips. Moves and scale punches go to
 * the shooter's own node, while turns go to `model`, so the two can run together. Sequences with
 * waits are coroutines; the idle and booster ones started here are kept in members, so that a
 * restart or a stop can end the earlier one. A shooter without an animator or a count text simply
 * skips those parts.
 */
#include "engine/animation/animator.h"
#include "engine/animation/morph.h"
#include "engine/core/random.h"
#include "engine/render/skin.h"
#include "engine/render/world_label.h"
#include "engine/tween/tweens.h"
#include "foundation/utils.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/flow/asset_manager.h"
#include "gameplay/flow/level_names.h"
#include "gameplay/flow/loaded_level.h"
#include "gameplay/shooter/morph_tween.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {
namespace {

constexpr float OPEN_SECONDS = 0.2f;
constexpr float CLOSE_SECONDS = 0.3f;
constexpr float RESET_ROTATION_SECONDS = 0.2f;
// One way only: tilting back and returning take 0.05 s together, as long as the scale punch that
// goes with them.
constexpr float RECOIL_SECONDS = 0.025f;
constexpr float RECOIL_DEGREES = 10;
constexpr float PUNCH_SCALE = 1.05f;
constexpr float IDLE_DELAY = 1.75f;
constexpr float IDLE_TURN_SECONDS = 0.25f;
constexpr float IDLE_FADE_SECONDS = 0.5f;
constexpr float NO_SPACE_CLIP_SPEED = 2;
constexpr float BOOSTER_MAX_STAGGER = 0.05f;

// Heights are relative. A shooter at y 0 rises to 1.5, then drops by 3 and ends at -1.5; with the
// waits (0.35 + 0.4 + 0.3 + 0.45) the release lasts 1.5 s.
constexpr float RELEASE_RISE = 1.5f;
constexpr float RELEASE_RISE_SECONDS = 0.35f;
constexpr Vec3 RELEASE_SPIN{0, 360, 0};
constexpr float RELEASE_SPIN_SECONDS = 0.4f;
constexpr float RELEASE_PAUSE = 0.3f;
constexpr float RELEASE_DROP = 3;
constexpr float RELEASE_DROP_SECONDS = 0.45f;

}  // namespace

// `_isOpened` starts false, so a first call for the sleeping look returns at once unless forced.
void ShooterController::SetAppearance(bool isOpen, bool haveAnim, bool force) {
    if (isOpen == _isOpened && !force) return;
    _isOpened = isOpen;

    Node& model = *_parts.model;
    if (haveAnim && isOpen) {
        // Not left to the clip, which another may cut short.
        TweenWeight(*_parts.morph, 0, OPEN_SECONDS);
        Play(ClipNames::SHOOTER_APPEAR);
        return;
    }
    if (haveAnim) {
        TweenWeight(*_parts.morph, Morph::FULL, CLOSE_SECONDS);
        Tweens::Scale(model, 1, CLOSE_SECONDS);
        Tweens::RotateLocal(model, NO_ROTATION, CLOSE_SECONDS);
        return;
    }

    // A weight tween still running from an animated change would overwrite the weight set next.
    Tweens::Kill(_parts.morph);
    _parts.morph->SetWeight(isOpen ? 0 : Morph::FULL);
    model.SetLocalScale(1).SetLocalRotation(NO_ROTATION);
    Node& mesh = _parts.skin->Self();
    // Only the height of the figure is put back to 0; its x and z stay as they are.
    if (!isOpen) mesh.SetLocalPosition({mesh.LocalPosition().x, 0, mesh.LocalPosition().z});
}

// Shows the number it is given and leaves `_countBullet` alone.
void ShooterController::UpdateCountText(int count) {
    if (_parts.countText) _parts.countText->SetText(std::to_string(count));
}

void ShooterController::ShowCountText() {
    if (_parts.countText) _parts.countText->Self().SetActive(true);
    UpdateCountText();
}

void ShooterController::HideCountText() {
    if (_parts.countText) _parts.countText->Self().SetActive(false);
}

// The material is picked by the present colour, so the colour has to be set first.
void ShooterController::ChangeShaderInDesk() {
    _parts.skin->SetMaterial(AssetManager::Instance()->GetMaterialShooterInDesk(Color()));
}

void ShooterController::SetDefaultMesh() {
    Utils::SetLayer(_parts.skin->Self(), Layers::DEFAULT);
}

void ShooterController::ResetRotate(Callback callback) {
    Tweens::RotateLocal(*_parts.model, NO_ROTATION, RESET_ROTATION_SECONDS).OnComplete(this, std::move(callback));
}

// The look direction runs from the point to the model, which turns -z towards the point. With the
// model at the origin and the point at (0, 0, -3), the direction is (0, 0, 3) and the model stays
// at rest.
void ShooterController::AimAt(const Vec3& point) {
    _parts.model->SetRotation(LookRotation(_parts.model->Position() - point));
}

// Swells the node by 5% and back, taking `seconds` each way. Both ends come from `_initialScale`
// and not from the present scale, so punches never add up: a base of 1.2 peaks at 1.26 and returns
// to 1.2.
void ShooterController::PunchScale(float seconds) {
    Tweens::NewSequence(Self())
        .Append(Tweens::Scale(Self(), _initialScale * PUNCH_SCALE, seconds))
        .Append(Tweens::Scale(Self(), _initialScale, seconds));
}

void ShooterController::AnimShaking(const Vec3& target) {
    // A shot during a recoil neither aims again nor stacks a second tilt on the first. The flag
    // clears when the model has tilted back.
    if (std::exchange(_isShaking, true)) return;
    AimAt(target);
    Node& model = *_parts.model;
    Tweens::Rotate(model, model.Rotation() * Euler(RECOIL_DEGREES, 0, 0), RECOIL_SECONDS)
        .SetLoops(2, Tween::Loop::BACK_AND_FORTH)
        .OnComplete(this, [this] { _isShaking = false; });
    PunchScale(RECOIL_SECONDS);
}

void ShooterController::Play(std::string_view clip) {
    if (_parts.anim) _parts.anim->Play(clip);
}

// The idle starts 2 s after the call: 1.75 s of waiting, then 0.25 s in which the model turns from
// its last target back to rest.
Routine ShooterController::DelayIdleAnim() {
    co_await Seconds(IDLE_DELAY);
    Tweens::RotateLocal(*_parts.model, NO_ROTATION, IDLE_TURN_SECONDS);
    co_await Seconds(IDLE_TURN_SECONDS);
    PlayIdleInDeckAnim();
}

void ShooterController::StopIdle() {
    if (_parts.anim) _parts.anim->Stop(ClipNames::IDLE_DECK);
    StopRoutine(_idleAnimRoutine);
}

// Each call starts the wait anew, so the idle comes only after a full pause without another call.
void ShooterController::RestartIdle() {
    StopRoutine(_idleAnimRoutine);
    _idleAnimRoutine = Run(DelayIdleAnim());
}

Routine ShooterController::PlayAnimRelease() {
    Tweens::Move(Self(), Axis::Y, Self().Position().y + RELEASE_RISE, RELEASE_RISE_SECONDS);
    co_await Seconds(RELEASE_RISE_SECONDS);
    Tweens::Spin(*_parts.model, RELEASE_SPIN, RELEASE_SPIN_SECONDS).SetEase(Ease::IN_OUT_SINE);
    co_await Seconds(RELEASE_SPIN_SECONDS + RELEASE_PAUSE);
    // The height is read again here, after the rise, so the drop is measured from the raised
    // position.
    Tweens::Move(Self(), Axis::Y, Self().Position().y - RELEASE_DROP, RELEASE_DROP_SECONDS).SetEase(Ease::IN_QUAD);
    co_await Seconds(RELEASE_DROP_SECONDS);
    // Kept last, since nothing here may touch the shooter once it is handed back.
    LoadedGrid()->ReleaseShooter(*this);
}

void ShooterController::PlayAnimInDeck() {
    Play(ClipNames::SHOOTER_IN_DECK);
}

void ShooterController::PlayIdleInDeckAnim() {
    if (_parts.anim) _parts.anim->CrossFade(ClipNames::IDLE_DECK, IDLE_FADE_SECONDS);
}

void ShooterController::PlayNoSpaceEffect() {
    if (_parts.anim) _parts.anim->SetSpeed(ClipNames::IDLE_BASE_DOCK, NO_SPACE_CLIP_SPEED);
    Play(ClipNames::IDLE_BASE_DOCK);
}

void ShooterController::PlayLockEffect() {
    Play(ClipNames::TOUCH_LOCK);
}

void ShooterController::PlayBoosterAnimation() {
    StopRoutine(_boosterRoutine);
    // Without an animator no routine starts, which is why the routine and `StopBoosterAnimation`
    // use `_parts.anim` unchecked.
    if (_parts.anim) _boosterRoutine = Run(BoosterAnimationRoutine());
}

Routine ShooterController::BoosterAnimationRoutine() {
    Play(ClipNames::BOOSTER);
    co_await Seconds(_parts.anim->Length(ClipNames::BOOSTER));
    for (;;) {
        // A new random gap of up to 0.05 s before each repeat lets shooters that began together
        // drift out of step.
        co_await Seconds(Random::Range(0.0f, BOOSTER_MAX_STAGGER));
        Play(ClipNames::IDLE_BOOSTER);
        co_await Seconds(_parts.anim->Length(ClipNames::IDLE_BOOSTER));
    }
}

void ShooterController::StopBoosterAnimation() {
    if (!_boosterRoutine) return;
    _boosterRoutine->Stop();
    _parts.anim->Stop(ClipNames::BOOSTER);
    _parts.anim->Stop(ClipNames::IDLE_BOOSTER);
    // Leaves the figure in the pose that ends the booster clip, not in whatever frame the idle had
    // reached.
    _parts.anim->Sample(ClipNames::BOOSTER, _parts.anim->Length(ClipNames::BOOSTER));
}

}  // namespace tindrel
