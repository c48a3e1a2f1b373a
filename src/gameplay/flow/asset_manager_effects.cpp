/*
 * Places and plays the short effects, each for two seconds. Every spawn method turns a node into a
 * Placement and passes it to PlayPooled or PlayOnce. Pooled effects are hidden and returned to the
 * pool they came from, while the others are built anew and destroyed. The effects hang under the
 * manager's nodes and not under the node they mark, so they stay where they were started.
 */
#include "engine/animation/particle_effect.h"
#include "engine/core/random.h"
#include "gameplay/flow/asset_manager.h"

namespace tindrel {
namespace {

constexpr float EFFECT_SECONDS = 2;
constexpr int HIT_PERCENT = 70;
constexpr float HIT_HEIGHT = 0.2f;
constexpr float REVEAL_HEIGHT = 0.35f;
constexpr float REVEAL_SCALE = 0.25f;
constexpr float OFF_THE_GROUND = 0.1f;
constexpr Vec3 MUZZLE_OFFSET{0, 0.068f, -0.18f};
constexpr Vec3 MUZZLE_ANGLES{-90, 0, 0};
constexpr float MUZZLE_SCALE = 0.2f;

Vec3 AtHeight(const Node& node, float height) {
    // The node's own height is ignored: one at (2, 5, 3) with a height of 0.2 gives (2, 0.2, 3).
    return {node.Position().x, height, node.Position().z};
}

}  // namespace

void AssetManager::SpawnVFXBullet(const Node& pos) {
    // Draws of 70 and above show nothing, so about three hits in ten pass without an effect.
    if (Random::Range(0, 100) >= HIT_PERCENT) return;
    PlayPooled(_bulletEffPool, _parts.effBullet, {.position = AtHeight(pos, HIT_HEIGHT)});
}

void AssetManager::SpawnVFXStar(const Node& pos) {
    PlayPooled(_starPool, _parts.star, {.position = pos.Position()});
}

void AssetManager::SpawnVFXConffeti(const Node& pos) {
    PlayPooled(_conffetiPool, _parts.conffeti, {.position = pos.Position()});
}

void AssetManager::SpawnVFXShootEffect(const Node& pos) {
    // The offset and turn are in the node's own frame, so they follow its aim. The turn of -90
    // about x brings the effect's +y to the node's -z, the side the offset lies on. A node at
    // world scale 0.25 gives an effect at 0.05.
    PlayPooled(_shootEffectPool, _parts.shootEffect,
               {pos.ToWorld(MUZZLE_OFFSET), pos.Rotation() * Euler(MUZZLE_ANGLES), pos.WorldScale() * MUZZLE_SCALE});
}

void AssetManager::SpawnVFXHidden(const Node& pos) {
    PlayOnce(_parts.effHidden, {.position = AtHeight(pos, REVEAL_HEIGHT), .scale = Vec3(REVEAL_SCALE)});
}

void AssetManager::SpawnVFXJump(const Node& t) {
    PlayOnce(_parts.effJump, {t.Position() + UP * OFF_THE_GROUND, t.Rotation(), t.WorldScale()});
}

void AssetManager::SpawnVFXJumpFirst(const Node& t) {
    PlayOnce(_parts.effJumpFirst, {t.Position() + UP * OFF_THE_GROUND, t.Rotation(), t.WorldScale()});
}

void AssetManager::SpawnVFXVortex(const Node& t) {
    PlayOnce(_parts.effVortex, {AtHeight(t, OFF_THE_GROUND), t.Rotation(), t.WorldScale()});
}

void AssetManager::Placement::Play(ParticleEffect& effect) const {
    // All three are set on every play, so a pooled effect keeps nothing of its last use. The scale
    // is local though callers pass world scales; the two agree only under an unscaled parent.
    effect.Self().SetLocalScale(scale).SetPose(position, rotation);
    effect.Play();
}

ParticleEffect& AssetManager::GetVFXFromPool(Pool<ParticleEffect>& pool, const Effect& effect) {
    ParticleEffect* pooled = pool.Take();
    // The pool does not check which template an effect came from, so each kind needs a pool of its
    // own.
    if (!pooled) return Instantiate(effect, _parts.vfxContainter);
    pooled->Self().SetActive(true);
    return *pooled;
}

Routine AssetManager::ReturnVFXToPool(Ref<ParticleEffect> effect, Pool<ParticleEffect>* pool) {
    co_await Seconds(EFFECT_SECONDS);
    // The effect may have been destroyed during the wait. Taking the Ref by value keeps it valid
    // across the suspension, where a reference to the caller's temporary would dangle.
    if (!effect) co_return;
    effect->Self().SetActive(false);
    pool->Return(*effect);
}

void AssetManager::PlayPooled(Pool<ParticleEffect>& pool, const Effect& effect, const Placement& at) {
    ParticleEffect& pooled = GetVFXFromPool(pool, effect);
    at.Play(pooled);
    Run(ReturnVFXToPool(pooled, &pool));
}

void AssetManager::PlayOnce(const Effect& effect, const Placement& at) {
    ParticleEffect& made = Instantiate(effect, &Self());
    at.Play(made);
    // The timer is started on the effect itself, whose reference the callback holds.
    made.After(Seconds(EFFECT_SECONDS), [&made] { made.Self().Destroy(); });
}

}  // namespace tindrel
