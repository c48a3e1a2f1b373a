#pragma once

#include <vector>

#include "engine/animation/emitter.h"
#include "engine/render/drawable.h"

namespace tindrel {

/// Particles in the world, on game time. They move, turn and scale with the node, and the material's colour dyes them.
/// Switching the effect off clears them.
class ParticleEffect final : public Drawable {
public:
    struct Options {
        bool playOnEnable = false;
        bool destroyWhenDone = false;  ///< The node goes once the last particle has.
    };

    explicit ParticleEffect(std::vector<Emitter> emitters) : ParticleEffect(std::move(emitters), Options{}) {}
    ParticleEffect(std::vector<Emitter> emitters, Options options);

    /// From the start. Nothing happens while the effect is switched off.
    void Play();

    /// No more particles are born; those in the air live on.
    void Stop();

    /// Stops, and removes those in the air as well.
    void Clear();

    /// True until the last particle has gone.
    bool IsPlaying() const { return SecondsLeft() > 0; }
    float SecondsLeft() const;

    void Draw(WorldView& view) const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ScheduleDestruction();

    Particles _particles;
    Options _options;
    RoutineRef _destruction;
};

}  // namespace tindrel
