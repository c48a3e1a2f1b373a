/*
 * Ties a set of particles to a node and to game time. Draw takes positions already turned by the
 * node's rotation from ForEach, then applies scale and origin itself.
 */
#include "engine/animation/particle_effect.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/world_view.h"
#include "engine/scene/node.h"

namespace tindrel {

void ParticleEffect::Play() {
    if (IsActiveAndEnabled()) _particles.Play(Time::Now());
}

void ParticleEffect::Stop() {
    _particles.Stop(Time::Now());
}

bool ParticleEffect::IsPlaying() const {
    return _particles.SecondsLeft(Time::Now()) > 0;
}

void ParticleEffect::Draw(WorldView& view) const {
    if (!IsPlaying()) return;
    const Vec3 origin = Self().Position();
    // One factor serves all axes, taken from x; its sign is dropped so that a mirrored node does
    // not give negative sizes.
    const float scale = std::abs(Self().WorldScale().x);
    const auto draw = [&](const Emitter& emitter, const Particle& particle) {
        view.DrawSprite(origin + particle.position * scale, particle.size * scale, particle.roll, emitter.picture,
                        {.color = particle.color * GetMaterial().color});
    };
    // Passes a reference instead of a copy of the lambda, which is fine only because ForEach does
    // not keep it.
    _particles.ForEach(Time::Now(), Self().Rotation(), std::cref(draw));
}

void ParticleEffect::OnEnable() {
    Drawable::OnEnable();
    if (_playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    Drawable::OnDisable();
    _particles.Clear();
}

}  // namespace tindrel
