/*
 * Computes particles afresh from a seed and an age, keeping no state for any single one. Play
 * takes a new seed and notes the start, and Stop only records the age at which births end. ForEach
 * works out which particle indices can be alive now, gives each index its own seed and lets
 * ParticleAt rebuild that particle. SecondsLeft bounds the whole playing, and ForEach returns
 * early once nothing is left.
 */
#include "engine/animation/emitter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/per_run.h"
#include "engine/core/random.h"

namespace tindrel {
namespace {

/// Below this, drag is as good as none, and dividing by it would be inexact.
constexpr float LEAST_DRAG = 1e-2f;

/// Keeps the seeds of neighbouring emitters and particles far apart.
constexpr int EMITTER_SEED_SHIFT = 40;

/// Seeds come from a stream of their own, so that the game's numbers do not depend on its effects.
struct Seeds {
    RandomStream stream{0};
};
const PerRun<Seeds> SEEDS;

float Draw(RandomStream& random, const Between& range) {
    return random.Range(range.min, range.max);
}

Vec3 DrawDirection(RandomStream& random, const Emitter& emitter, Particles::Space space) {
    const float spread = glm::radians(emitter.spread);
    if (space == Particles::Space::FLAT) {
        // Flat directions stray by an angle about the z axis; the z of the emitter's direction is
        // ignored.
        const float angle = std::atan2(emitter.direction.y, emitter.direction.x) + random.Range(-spread, spread);
        return {std::cos(angle), std::sin(angle), 0};
    }
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap instead of
    // crowding them at its middle. A spread of 180 draws from -1 to 1, the whole sphere.
    const float along = random.Range(std::cos(spread), 1.0f);
    // Rounding could push the difference just below zero, and the root would then be NaN.
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float around = random.Range(0.0f, 2 * PI);
    return LookRotation(emitter.direction) * Vec3(across * std::cos(around), across * std::sin(around), along);
}

/// How far a body has come after `age` seconds.
Vec3 Flight(const Vec3& velocity, const Vec3& gravity, float drag, float age) {
    if (drag < LEAST_DRAG) return velocity * age + gravity * (age * age / 2);
    // Distance covered per unit of starting speed while drag slows it. With drag 1 and age 1 it is
    // 0.632, and gravity then counts 0.368 where free fall has 0.5. The function expm1 stays exact
    // when drag times age is small.
    const float coasted = -std::expm1(-drag * age) / drag;
    return velocity * coasted + gravity * ((age - coasted) / drag);
}

/// Nothing when it is not alive at that age.
std::optional<Particle> ParticleAt(const Emitter& emitter, Particles::Space space, const Quat& rotation,
                                   std::uint64_t seed, float age) {
    // A particle must make its draws in the same order at every age, or its look would change
    // between frames. A draw added or moved here alters the values of those after it.
    RandomStream random(RandomStream(seed).Next());
    const float life = Draw(random, emitter.life);
    if (age < 0 || age >= life) return std::nullopt;

    const Vec3 direction = DrawDirection(random, emitter, space);
    const Vec3 inBox{random.Value(), random.Value(), random.Value()};
    const Vec3 birthplace = emitter.offset + (inBox - 0.5f) * emitter.box + direction * emitter.radius;
    const Vec3 velocity = rotation * direction * Draw(random, emitter.speed);
    const float width = Draw(random, emitter.size) * emitter.sizeOverLife.At(age / life);

    Particle particle{.position = rotation * birthplace + Flight(velocity, emitter.gravity, emitter.drag, age),
                      .size = {width, width * emitter.aspect},
                      .roll = Draw(random, emitter.roll)};
    particle.roll += Draw(random, emitter.spin) * age;
    if (const float flips = Draw(random, emitter.flutter); flips != 0) {
        // The height shrinks to nothing and returns once per flip, and the random phase keeps
        // particles out of step.
        particle.size.y *= std::abs(std::cos(PI * (flips * age + random.Value())));
    }
    if (!emitter.colors.empty()) particle.color = emitter.colors[random.Next() % emitter.colors.size()];
    particle.color.a *= emitter.alphaOverLife.At(age / life);
    return particle;
}

}  // namespace

float OverLife::At(float fraction) const {
    // A peak at 0 never gets here with a fraction from 0 up, so nothing is divided by zero; the
    // next line guards a peak at 1 likewise. With birth 0, peak 1 and peakAt 0.25, a fraction of
    // 0.1 gives 0.4.
    if (fraction < peakAt) return Lerp(birth, peak, fraction / peakAt);
    return peakAt < 1 ? Lerp(peak, death, (fraction - peakAt) / (1 - peakAt)) : peak;
}

void Particles::Play(double now) {
    _seed = SEEDS->stream.Next();
    _startTime = now;
    _stopAge = Emitter::ENDLESS;
    _played = true;
}

void Particles::Stop(double now) {
    // The minimum keeps the first stop, so a later call cannot bring back births.
    _stopAge = std::min(_stopAge, now - _startTime);
}

double Particles::SecondsLeft(double now) const {
    if (!_played) return 0;
    double end = 0;
    for (const Emitter& emitter : _emitters) {
        // Stopped before its delay was over, this emitter never throws anything.
        if (_stopAge < emitter.delay) continue;
        // With delay 1, duration 3, longest life 2 and a stop at 2.5, the flow lasts 1.5 and the
        // end is 4.5.
        const double flow = emitter.rate > 0 ? std::min<double>(emitter.duration, _stopAge - emitter.delay) : 0;
        end = std::max(end, emitter.delay + flow + emitter.life.max);
    }
    return std::max(end - (now - _startTime), 0.0);
}

void Particles::ForEach(double now, const Quat& rotation, const Visit& visit) const {
    if (SecondsLeft(now) <= 0) return;
    std::uint64_t seed = _seed;
    for (const Emitter& emitter : _emitters) {
        // Moves on before any emitter is skipped, so that each keeps the same seeds from frame to
        // frame whatever the others do.
        seed += std::uint64_t{1} << EMITTER_SEED_SHIFT;
        const double age = now - _startTime - emitter.delay;
        if (age < 0 || _stopAge < emitter.delay) continue;

        const auto show = [&](std::int64_t index, double birth) {
            // The subtraction is done in double and only the small result narrowed, so a
            // long-running flow stays smooth.
            const auto particle = ParticleAt(emitter, _space, rotation, seed + index, static_cast<float>(age - birth));
            if (particle) visit(emitter, *particle);
        };
        for (int i = 0; i < emitter.burst && age < emitter.life.max; ++i) show(i, 0);
        if (emitter.rate <= 0) continue;

        const double flowEnd = std::min<double>(emitter.duration, _stopAge - emitter.delay);
        // Skips those that must be dead by now, so the work depends on rate and life, not on how
        // long the flow has run. At rate 10, longest life 2 and age 5 it starts from index 30,
        // born at 3. Any that drew a shorter life are dropped by ParticleAt.
        const auto oldest = static_cast<std::int64_t>(std::max(age - emitter.life.max, 0.0) * emitter.rate);
        for (std::int64_t i = oldest;; ++i) {
            const double birth = static_cast<double>(i) / emitter.rate;
            if (birth > age || birth >= flowEnd) break;
            // Flow indices follow those of the burst, so the two never share a seed.
            show(emitter.burst + i, birth);
        }
    }
}

}  // namespace tindrel
