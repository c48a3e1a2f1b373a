/*
 * Checks particles by asking where they are at a given time. Particles is queried with absolute
 * times and needs no updates in between, so tests can jump a day ahead or ask twice.
 * ParticleEffect is tested on top of it, with the fixture's clock running.
 */
#include "engine/animation/particle_effect.h"
#include "support/engine_fixture.h"
#include "support/near.h"

namespace tindrel {
namespace {

using ParticlesTest = EngineFixture;

std::vector<Vec3> PositionsAt(const Particles& particles, double now) {
    std::vector<Vec3> positions;
    particles.ForEach(now, NO_ROTATION,
                      [&](const Emitter&, const Particle& one) { positions.push_back(one.position); });
    return positions;
}

TEST_F(ParticlesTest, FlightAgreesWithSteppingTheForces) {
    // Zero needs a run of its own, since the usual formula for flight with drag divides by the
    // drag.
    for (const float drag : {0.0f, 3.0f}) {
        const Emitter emitter{
            .burst = 1, .life = 2, .direction = RIGHT, .spread = 0, .speed = 4, .gravity = -UP, .drag = drag};
        Particles particles({emitter}, Particles::Space::SOLID);
        particles.Play(10);

        // A thousand steps of a millisecond make the one second between Play at 10 and the query
        // at 11. The tolerance leaves room for the error of the stepping.
        constexpr float STEP = 1e-3f;
        Vec3 position(0);
        Vec3 velocity = RIGHT * 4.0f;
        for (int i = 0; i < 1000; ++i) {
            position += velocity * STEP;
            velocity += (emitter.gravity - velocity * drag) * STEP;
        }
        EXPECT_THAT(PositionsAt(particles, 11), testing::ElementsAre(IsWithinOf(0.01f, position)));
    }
}

TEST_F(ParticlesTest, ABurstFillsItsConeAndOwesNothingToTheGamesRandomNumbers) {
    // A copy taken before any particle is made. If the bursts drew from the game's stream, the two
    // would differ at the end.
    RandomStream untouched = Random::Stream();
    for (const auto space : {Particles::Space::SOLID, Particles::Space::FLAT}) {
        Particles particles({{.burst = 200, .life = 2, .spread = 60, .speed = 1}}, space);
        particles.Play(0);
        const auto positions = PositionsAt(particles, 1);
        ASSERT_EQ(positions.size(), 200);
        // After one second at speed 1, a particle's height is the cosine of its angle to the axis.
        // For 60 degrees that is 0.5, so the lowest of 200 must lie between 0.5 and 0.55: within
        // the cone but close to its edge.
        EXPECT_NEAR(std::ranges::min(positions, {}, [](const Vec3& at) { return at.y; }).y, 0.525, 0.025);
        EXPECT_EQ(PositionsAt(particles, 1), positions);
        particles.Play(0);
        // Another Play makes a new burst, while the repeated query above had to give the same one.
        EXPECT_NE(PositionsAt(particles, 1), positions);
    }
    EXPECT_EQ(Random::Value(), untouched.Value());
}

TEST_F(ParticlesTest, AFlowHoldsSteadyAndDrainsOnceStopped) {
    Particles particles({{.delay = 1, .rate = 10, .life = 2}}, Particles::Space::SOLID);
    particles.Play(0);
    EXPECT_EQ(PositionsAt(particles, 0.95).size(), 0);
    // Ten a second that live for two seconds make 20. The odd 0.05 keeps the query midway between
    // two births, so rounding cannot change the count.
    EXPECT_EQ(PositionsAt(particles, 86400.05).size(), 20);
    particles.Stop(86400.05);
    EXPECT_EQ(PositionsAt(particles, 86401.05).size(), 10);
    // The time left runs from the stop, not from the last birth: two seconds of life less the one
    // gone by.
    EXPECT_NEAR(particles.SecondsLeft(86401.05), 1, 1e-6);
}

TEST_F(ParticlesTest, AnEffectPlaysUntilTheLastParticleHasGone) {
    const auto play = [](const Emitter& emitter) {
        return Ref(&NewNode().Add<ParticleEffect>(std::vector{emitter}, /*playOnEnable=*/true));
    };
    const Ref<ParticleEffect> burst = play({.burst = 5, .life = {0.5f, 1}});
    const Ref<ParticleEffect> flow = play({.rate = 5});
    RunFor(0.9);
    EXPECT_TRUE(burst->IsPlaying());
    RunFor(1);
    EXPECT_FALSE(burst->IsPlaying());

    flow->Stop();
    // The flow keeps the default life, and the checks at 0.9 and 1.1 seconds after the stop show
    // that its last particles take about a second to go.
    RunFor(0.9);
    EXPECT_TRUE(flow->IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(flow->IsPlaying());
}

}  // namespace
}  // namespace tindrel
