/*
 * Composes a level's short particle effects from emitters. `Ring`, `Flash`, `Scatter` and `Dust`
 * give the common kinds, and a builder may then turn, narrow or shift what it got from them.
 * `AddEffect` comes last: it takes the finished list and puts the effect on `root`, with the draw
 * order that all of them share. Changes to an emitter must be made before that, since the list
 * holds copies.
 */
#include "content/effects/level_effects.h"

#include "content/board/board_art.h"
#include "content/draw_order.h"
#include "content/palette.h"
#include "engine/animation/particle_effect.h"
#include "engine/scene/node.h"

namespace tindrel {
namespace {

constexpr Rgba CREAM = Hex(0xFFF4C4);
constexpr Rgba LEMON = Hex(0xFFE45C);

/// Height over width of a circle that lies on the ground.
constexpr float ON_GROUND = 0.72f;

// Starts at 0.3, is at its full size after a quarter of its life and shrinks to nothing by the
// end, so a particle can vanish without fading.
constexpr OverLife POP{.birth = 0.3f, .peak = 1, .death = 0, .peakAt = 0.25f};
// Grows fast to 0.8 in the first 35% of its life, then slowly on to 1, and never shrinks.
constexpr OverLife SWELL{.birth = 0.25f, .peak = 0.8f, .death = 1, .peakAt = 0.35f};
constexpr OverLife STEADY{};

ParticleEffect& AddEffect(Node& root, std::vector<Emitter> emitters) {
    ParticleEffect& effect = root.Add<ParticleEffect>(std::move(emitters));
    // At 50 the effects are drawn over the level's pieces, which are at 0.
    effect.Order = DrawOrder::EFFECTS;
    return effect;
}

// A single ring that widens as it ages. An `aspect` below 1 flattens it, so that it seems to lie
// on the ground.
Emitter Ring(float size, float life, Rgba color, float aspect = 1) {
    return {.picture = "effects/ring",
            .colors = {color},
            .burst = 1,
            .life = life,
            .size = size,
            .aspect = aspect,
            .sizeOverLife = SWELL};
}

Emitter Flash(float size, float life, Rgba color) {
    return {.picture = "ui/glow", .colors = {color}, .burst = 1, .life = life, .size = size, .sizeOverLife = SWELL};
}

/// Thrown every way, to come to rest about `reach` away.
Emitter Scatter(Picture picture, int count, float size, float reach, Between life, std::vector<Rgba> colors) {
    // Drag slows a particle in proportion to its speed, so it travels speed / drag in all. With a
    // reach of 0.4 the speeds are 1.68 to 2.8 and the distances 0.24 to 0.4, to which the start
    // within `radius` adds a little. Because speed is derived from `DRAG`, changing the drag
    // alters how soon particles stop, not how far they get. A short life cuts the way short: after
    // 0.12 seconds about 57% of it is done.
    constexpr float DRAG = 7;
    return {.picture = std::move(picture),
            .colors = std::move(colors),
            .burst = count,
            .life = life,
            .radius = reach * 0.2f,
            .speed = {reach * DRAG * 0.6f, reach * DRAG},
            .drag = DRAG,
            .size = {size * 0.6f, size},
            .sizeOverLife = POP,
            .alphaOverLife = STEADY,
            .roll = {0, 360},
            .spin = {-180, 180}};
}

/// Rolls away to one side along the ground.
Emitter Dust(float side, float size) {
    // `side` is -1 or 1 and mirrors both the starting point and the direction, so two calls make a
    // matching pair.
    return {.picture = "effects/puff",
            .colors = {WHITE.WithAlpha(0.9f)},
            .burst = 3,
            .life = {0.3f, 0.45f},
            .offset = {side * 0.08f, -0.1f, 0.06f},
            .direction = RIGHT * side,
            .spread = 35,
            .speed = {0.35f, 0.8f},
            .drag = 6,
            .size = {size * 0.7f, size},
            .sizeOverLife = POP,
            .alphaOverLife = STEADY,
            .roll = {-30, 30}};
}

}  // namespace

ParticleEffect& BuildMuzzleFlash(Node& root) {
    Emitter sparks = Scatter("effects/dot", 2, 0.13f, 0.6f, {0.12f, 0.2f}, {CREAM, WHITE});
    // `Scatter` throws every way. The narrower spread turns its sparks into a cone.
    sparks.spread = 50;
    return AddEffect(root, {sparks,
                            {.picture = "effects/flash",
                             .burst = 1,
                             .life = 0.09f,
                             .size = {0.5f, 0.65f},
                             .sizeOverLife = {.birth = 0.7f, .peak = 1, .death = 0.3f, .peakAt = 0.3f},
                             .alphaOverLife = STEADY,
                             .roll = {0, 360}}});
}

ParticleEffect& BuildBlockPop(Node& root) {
    // It is played at a height of 0.2, and the block lies at 0.
    constexpr Vec3 AT_BLOCK{0, -0.18f, 0};
    // Played at 0.2 and shifted by -0.18, the effect ends up at 0.02, just above the block's own
    // height.
    std::vector<Emitter> emitters{Ring(0.14f, 0.2f, WHITE.WithAlpha(0.8f)),
                                  Scatter("effects/twinkle", 2, 0.075f, 0.13f, {0.25f, 0.4f}, {WHITE, CREAM})};
    for (Emitter& emitter : emitters) emitter.offset = AT_BLOCK;
    return AddEffect(root, std::move(emitters));
}

ParticleEffect& BuildStarBurst(Node& root) {
    Emitter stars = Scatter("effects/star", 9, 0.13f, 0.4f, {0.55f, 0.85f}, {WHITE});
    // Set before the list below is built, because the list takes a copy of `stars`. Gravity pulls
    // down the screen, not down in the world, so the stars rise and fall as the player sees it.
    stars.direction = SCREEN_UP;
    stars.spread = 110;
    stars.gravity = SCREEN_UP * -1.2f;
    std::vector<Emitter> emitters{Flash(0.6f, 0.3f, CREAM), Ring(0.6f, 0.3f, WHITE), stars,
                                  Scatter("effects/twinkle", 8, 0.09f, 0.36f, {0.4f, 0.7f}, {WHITE, CREAM})};
    // Raises all four emitters alike, so that the flash, the ring and the sparks keep a common
    // centre.
    for (Emitter& emitter : emitters) emitter.offset = SCREEN_UP * 0.1f;
    return AddEffect(root, std::move(emitters));
}

ParticleEffect& BuildConfettiBurst(Node& root) {
    // Drag 3 stops the upward throw after 0.6 to 1.2 units. Against a gravity of 2.4 it also
    // limits the fall to 2.4 / 3 = 0.8 a second, so the paper sinks slowly instead of dropping.
    // With the alpha's peak at 0.8, the fade is kept for the last fifth of the life.
    return AddEffect(root, {{.picture = "ui/confetti",
                             .colors = {Palette::COLORS.begin(), Palette::COLORS.end()},
                             .burst = 40,
                             .life = {1.1f, 1.8f},
                             .direction = SCREEN_UP,
                             .spread = 40,
                             .speed = {1.8f, 3.6f},
                             .gravity = SCREEN_UP * -2.4f,
                             .drag = 3,
                             .size = {0.03f, 0.045f},
                             .aspect = 1.5f,
                             .alphaOverLife = {.death = 0, .peakAt = 0.8f},
                             .roll = {0, 360},
                             .spin = {-300, 300},
                             .flutter = {2, 4}}});
}

ParticleEffect& BuildLandingDust(Node& root) {
    return AddEffect(root, {Dust(-1, 0.1f), Dust(1, 0.1f)});
}

ParticleEffect& BuildTakeOff(Node& root) {
    Emitter sparks = Scatter("effects/twinkle", 12, 0.11f, 0.55f, {0.4f, 0.7f}, {LEMON, WHITE});
    sparks.direction = SCREEN_UP;
    sparks.spread = 45;
    // The ring is flattened to 0.75 * 0.72 = 0.54 high, to match the dust that rolls off to both
    // sides on the ground. The sparks alone go up.
    return AddEffect(root, {Flash(0.6f, 0.35f, CREAM), Ring(0.75f, 0.35f, WHITE, ON_GROUND), Dust(-1, 0.14f),
                            Dust(1, 0.14f), sparks});
}

ParticleEffect& BuildReveal(Node& root) {
    // It is played at a quarter of its size and a height of 0.35.
    constexpr Vec3 AT_BLOCKS{0, -1.3f, 0};
    // Sizes and offsets are four times what is seen. The offset of -1.3 becomes -0.325, which
    // brings the effect from 0.35 down to 0.025, and the flash of 2.2 shows as 0.55.
    std::vector<Emitter> emitters{Flash(2.2f, 0.35f, WHITE),
                                  Scatter("effects/puff", 9, 0.7f, 0.9f, {0.35f, 0.55f}, {WHITE}),
                                  Scatter("effects/twinkle", 10, 0.42f, 1.4f, {0.5f, 0.8f}, {LEMON, WHITE})};
    for (Emitter& emitter : emitters) emitter.offset = AT_BLOCKS;
    return AddEffect(root, std::move(emitters));
}

ParticleEffect& BuildVortex(Node& root) {
    // At 900 degrees a second the swirl makes one and a half turns in its 0.6 seconds. Its alpha
    // ends at 0.3, but by then `POP` has shrunk it to nothing.
    return AddEffect(root, {{.picture = "effects/swirl",
                             .colors = {WHITE.WithAlpha(0.85f)},
                             .burst = 1,
                             .life = 0.6f,
                             .size = 0.36f,
                             .sizeOverLife = POP,
                             .alphaOverLife = {.death = 0.3f},
                             .spin = 900},
                            Scatter("effects/dot", 7, 0.035f, 0.22f, {0.4f, 0.6f}, {WHITE, CREAM})});
}

}  // namespace tindrel
