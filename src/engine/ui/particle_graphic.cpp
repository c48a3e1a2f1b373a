/*
 * Plays particles by unscaled time and draws each as a turned picture.
 */
#include "engine/ui/particle_graphic.h"

#include <cmath>

#include "engine/core/time.h"

namespace tindrel {
namespace {

constexpr Area WHOLE_PICTURE{{0, 0}, {1, 1}};

Placement PlacementOf(const Particle& particle, const Placement& at) {
    const float cosine = std::cos(glm::radians(particle.roll));
    const float sine = std::sin(glm::radians(particle.roll));
    // Turns the axes within the node's own space: a roll of 90 puts x where y was and y opposite
    // the old x.
    return {at.Apply(particle.position), at.xAxis * cosine + at.yAxis * sine, at.yAxis * cosine - at.xAxis * sine};
}

}  // namespace

void ParticleGraphic::Play() {
    // Paint reads the same clock, and the two must agree for particle ages to be right.
    if (IsActiveAndEnabled()) _particles.Play(Time::Unscaled());
}

void ParticleGraphic::Paint(Painter& painter, const Placement& at, float alpha) const {
    const Rgba dye = Color.WithAlpha(Color.a * alpha);
    const auto paint = [&](const Emitter& emitter, const Particle& particle) {
        // Centred on the particle, so it turns about its middle.
        const Area area{particle.size * -0.5f, particle.size * 0.5f};
        painter.DrawPicture(PlacementOf(particle, at), area, emitter.picture, WHOLE_PICTURE, particle.color * dye);
    };
    _particles.ForEach(Time::Unscaled(), NO_ROTATION, std::cref(paint));
}

void ParticleGraphic::OnEnable() {
    if (_playOnEnable) Play();
}

}  // namespace tindrel
