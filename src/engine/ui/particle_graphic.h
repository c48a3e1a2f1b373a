#pragma once

#include <vector>

#include "engine/animation/emitter.h"
#include "engine/ui/graphic.h"

namespace tindrel {

/// Particles on a canvas, around its node's pivot, in canvas units. They go on while game time stands still, and
/// `Color` dyes them. Switching the graphic off clears them.
class ParticleGraphic final : public Graphic {
public:
    explicit ParticleGraphic(std::vector<Emitter> emitters, bool playOnEnable = true)
        : _particles(std::move(emitters), Particles::Space::FLAT), _playOnEnable(playOnEnable) {}

    /// From the start. Nothing happens while the graphic is switched off.
    void Play();

    void Paint(Painter& painter, const Placement& at, float alpha) const override;

private:
    void OnEnable() override;
    void OnDisable() override { _particles.Clear(); }

    Particles _particles;
    bool _playOnEnable;
};

}  // namespace tindrel
