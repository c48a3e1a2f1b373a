#pragma once

/// Particles are not simulated. Each is a function of its emitter, a seed and the effect's age, worked out only when
/// it is drawn, so an effect costs nothing without a renderer and has no bearing on the game.

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rgba.h"
#include "engine/render/picture.h"

namespace tindrel {

/// Each particle draws its own value between the two.
struct Between {
    constexpr Between(float exactly = 0) : min(exactly), max(exactly) {}
    constexpr Between(float from, float to) : min(from), max(to) {}

    float min;
    float max;
};

/// A factor over a particle's life: straight from `birth` to `peak`, reached at the fraction `peakAt`, then to `death`.
struct OverLife {
    float birth = 1;
    float peak = 1;
    float death = 1;
    float peakAt = 0.5f;

    float At(float fraction) const;
};

/// One kind of particle and how it is thrown. Lengths are world units, or canvas units on a canvas.
struct Emitter {
    static constexpr float ENDLESS = std::numeric_limits<float>::infinity();

    Picture picture;
    std::vector<Rgba> colors{WHITE};  ///< Each particle takes one.

    float delay = 0;           ///< Before the burst and the flow.
    int burst = 0;             ///< Particles at once.
    float rate = 0;            ///< Particles a second.
    float duration = ENDLESS;  ///< Of the flow.
    Between life = 1;

    Vec3 offset{};     ///< Particles are born in a box around this point...
    Vec3 box{};        ///< ...of this size,
    float radius = 0;  ///< and this far along their direction.

    Vec3 direction = UP;
    float spread = 180;  ///< Degrees by which a particle may stray from the direction; 180 is every way.
    Between speed = 0;
    Vec3 gravity{};
    float drag = 0;  ///< Speed decays by e to the power of this, each second.

    Between size = 1;  ///< The width.
    float aspect = 1;  ///< Height over width.
    OverLife sizeOverLife;
    OverLife alphaOverLife{.death = 0};

    Between roll = 0;     ///< Degrees anticlockwise at birth.
    Between spin = 0;     ///< Degrees a second.
    Between flutter = 0;  ///< Flips a second, like a falling scrap of paper.
};

struct Particle {
    Vec3 position{};  ///< From the effect's origin.
    Vec2 size{};
    float roll = 0;
    Rgba color;
};

/// Several emitters and one playing of them, on whichever clock its owner passes as `now`.
class Particles {
public:
    enum class Space {
        SOLID,
        FLAT,  ///< Directions stay in the xy plane.
    };

    using Visit = std::function<void(const Emitter&, const Particle&)>;

    Particles(std::vector<Emitter> emitters, Space space) : _emitters(std::move(emitters)), _space(space) {}

    /// Starts afresh, with a seed of its own.
    void Play(double now);

    /// No more are born; those in the air live on.
    void Stop(double now);
    void Clear() { _played = false; }

    /// Until the last particle can have died; endless for a flow that has not been stopped.
    double SecondsLeft(double now) const;

    /// `rotation` turns where particles are born and thrown, but not gravity.
    void ForEach(double now, const Quat& rotation, const Visit& visit) const;

private:
    std::vector<Emitter> _emitters;
    Space _space;
    std::uint64_t _seed = 0;
    double _startTime = 0;
    double _stopAge = 0;
    bool _played = false;
};

}  // namespace tindrel
