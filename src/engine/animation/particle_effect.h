#pragma once

#include <vector>

#include "engine/animation/emitter.h"
#include "engine/render/drawable.h"

namespace tindrel {

/// Particles in the world, on game time. They move, turn and scale with the node, and the material's colour dyes them.
/// Switching the effect off clears them.
class ParticleEffect final : public Drawable {
public:
    explicit ParticleEffect(std::vector<Emitter> emitters, bool playOnEnable = false)
        : _particles(std::move(emitters), Particles::Space::SOLID), _playOnEnable(playOnEnable) {}

    /// From the start. Nothing happens while the effect is switched off.
    void Play();

    /// No more particles are born; those in the air live on.
    void Stop();

    /// True until the last particle has gone.
    bool IsPlaying() const;

    void Draw(WorldView& view) const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Particles _particles;
    bool _playOnEnable;
};

}  // namespace tindrel
