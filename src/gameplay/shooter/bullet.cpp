/*
 * Flies a pooled bullet from the muzzle to a fixed point and reports the hit. SetTarget() and
 * SetDummyTarget() differ in the references they set; both launch through FlyTo() and end in
 * OnHitTarget(), which skips whichever reference is null.
 */
#include "gameplay/shooter/bullet.h"

#include "engine/render/drawable.h"
#include "engine/tween/tweens.h"
#include "gameplay/belt/block.h"
#include "gameplay/flow/asset_manager.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {
namespace {

constexpr float FLYING_SCALE = 0.05f;
constexpr float SHORTEST_FLIGHT = 0.01f;

}  // namespace

void Bullet::SetTarget(Block& target, ShooterController& shooter) {
    _target = target;
    _shooter = shooter;
    SetColor(target.Color());
    FlyTo(target.Self().Position()).OnComplete(this, [this] { OnHitTarget(); });
}

void Bullet::SetDummyTarget(const Vec3& point) {
    _target = nullptr;
    _shooter = nullptr;
    FlyTo(point).OnComplete(this, [this] { OnHitTarget(); });
}

Tween& Bullet::FlyTo(const Vec3& end) {
    // A reused bullet may still hold tweens from its last flight, whose completion must not count
    // as a hit for the new one.
    CancelBullet();
    // Centred on the muzzle while that is still the parent; after the move to the container, zero
    // would mean the container's origin.
    Self().SetLocalPosition(Vec3(0));
    Self().SetParent(&AssetManager::Instance()->BulletContainer());
    Self().SetLocalScale(FLYING_SCALE);

    // Speed is constant, so time grows with distance. The minimum keeps a target at the muzzle
    // from getting a flight of zero seconds.
    const float seconds = std::max(glm::distance(Self().Position(), end) / Configs::SPEED_BULLET, SHORTEST_FLIGHT);
    _lookTween = Tweens::LookAt(Self(), end, seconds);
    _moveTween = Tweens::Move(Self(), end, seconds).SetEase(Ease::LINEAR);
    return *_moveTween;
}

void Bullet::SetColor(Configs::COLOR color) {
    _parts.mesh->SetMaterial(AssetManager::Instance()->GetTextureByColor(color));
}

void Bullet::OnHitTarget() {
    if (_target) _target->DiscardBlock();
    AssetManager::Instance()->DiscardBullet(this);
    if (_shooter) _shooter->Discrease();
}

void Bullet::CancelBullet() {
    if (_moveTween) _moveTween->Kill();
    if (_lookTween) _lookTween->Kill();
}

}  // namespace tindrel
