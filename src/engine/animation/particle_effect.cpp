#include "engine/animation/particle_effect.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/world_view.h"
#include "engine/scene/node.h"

namespace tindrel {

ParticleEffect::ParticleEffect(std::vector<Emitter> emitters, Options options)
    : _particles(std::move(emitters), Particles::Space::SOLID), _options(options) {}

void ParticleEffect::Play() {
    if (!IsActiveAndEnabled()) return;
    _particles.Play(Time::Now());
    ScheduleDestruction();
}

void ParticleEffect::Stop() {
    if (!IsPlaying()) return;
    _particles.Stop(Time::Now());
    ScheduleDestruction();
}

void ParticleEffect::Clear() {
    if (!IsPlaying()) return;
    _particles.Clear();
    ScheduleDestruction();
}

float ParticleEffect::SecondsLeft() const {
    return static_cast<float>(_particles.SecondsLeft(Time::Now()));
}

void ParticleEffect::Draw(WorldView& view) const {
    if (!IsPlaying()) return;
    const Vec3 origin = Self().Position();
    const float scale = std::abs(Self().WorldScale().x);
    const auto draw = [&](const Emitter& emitter, const Particle& particle) {
        view.DrawSprite(origin + particle.position * scale, particle.size * scale, particle.roll, emitter.picture,
                        {.color = particle.color * GetMaterial().color});
    };
    _particles.ForEach(Time::Now(), Self().Rotation(), std::cref(draw));
}

void ParticleEffect::OnEnable() {
    Drawable::OnEnable();
    if (_options.playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    Drawable::OnDisable();
    _particles.Clear();
}

void ParticleEffect::ScheduleDestruction() {
    StopRoutine(_destruction);
    if (!_options.destroyWhenDone || std::isinf(SecondsLeft())) return;
    _destruction = After(Seconds(SecondsLeft()), [this] { Self().Destroy(); });
}

}  // namespace tindrel
