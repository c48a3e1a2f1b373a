/*
 * Describes particle effects as `Emitter` data and passes them to `AddEffect`, which makes the
 * child node and sets its draw order. `Debris`, `Cloud` and `Stars` are recipes that the bursts
 * mix with their own colours and counts. The effect is returned so that the caller can keep it and
 * play it, and the slot highlight changes its draw order afterwards.
 */
#include "content/board/board_effects.h"

#include "content/board/board_art.h"
#include "content/draw_order.h"
#include "engine/animation/particle_effect.h"
#include "engine/scene/node.h"

namespace tindrel {
namespace {

constexpr Rgba GOLD = Hex(0xFFE680);
// Grows from nothing to full size at 35% of the particle's life and shrinks back to nothing.
constexpr OverLife SWELL{.birth = 0, .peak = 1, .death = 0, .peakAt = 0.35f};
constexpr OverLife FADE_LATE{.death = 0, .peakAt = 0.7f};

ParticleEffect& AddEffect(Node& parent, std::vector<Emitter> emitters, bool playOnEnable = false) {
    auto& effect = parent.AddChild("effect").Add<ParticleEffect>(std::move(emitters), playOnEnable);
    effect.Order = DrawOrder::EFFECTS;
    return effect;
}

// Gravity pulls down the screen, against the launch, so the pieces hop and drop. One sent straight
// up at 1.4 peaks after about 0.31 s at a height of about 0.22, and lives at least 0.45 s. `size`
// is a single number, so `aspect` carries the picture's proportions.
Emitter Debris(const Picture& picture, Rgba color, int count, Between size) {
    return {
        .picture = picture,
        .colors = {color},
        .burst = count,
        .life = {0.45f, 0.7f},
        .box = {0.2f, 0, 0.2f},
        .direction = SCREEN_UP,
        .spread = 75,
        .speed = {0.6f, 1.4f},
        .gravity = SCREEN_UP * -4.5f,
        .size = size,
        .aspect = picture.NativeSize().y / picture.NativeSize().x,
        .alphaOverLife = FADE_LATE,
        .roll = {0, 360},
        .spin = {-500, 500},
    };
}

// The strong drag brakes the puffs soon after the start, so they swell near their origin and do
// not fly off.
Emitter Cloud(Rgba color, int count) {
    return {
        .picture = "board/puff",
        .colors = {color},
        .burst = count,
        .life = {0.3f, 0.45f},
        .radius = 0.07f,
        .speed = {0.5f, 0.8f},
        .drag = 5,
        .size = {0.11f, 0.17f},
        .sizeOverLife = {.birth = 0.7f, .peak = 1, .death = 0.3f, .peakAt = 0.25f},
    };
}

// White is mixed in with the given colour; when that is white too, the stars are all alike.
Emitter Stars(Rgba color) {
    return {
        .picture = "board/glint",
        .colors = {color, WHITE},
        .burst = 6,
        .life = {0.4f, 0.6f},
        .radius = 0.08f,
        .speed = {0.6f, 1},
        .drag = 4,
        .size = {0.08f, 0.13f},
        .sizeOverLife = SWELL,
        .alphaOverLife = {},
    };
}

}  // namespace

ParticleEffect& AddShards(Node& parent, Rgba color) {
    return AddEffect(
        parent, {Cloud(color.WithAlpha(0.7f), 7), Debris("board/shard", color, 14, {0.05f, 0.095f}), Stars(WHITE)});
}

ParticleEffect& AddSplinters(Node& parent, int count) {
    // The division drops the remainder: 5 splinters come with 2 puffs, 14 with 7.
    return AddEffect(parent,
                     {Cloud(Hex(0xF6E2B9, 0.8f), count / 2), Debris("board/splinter", WHITE, count, {0.035f, 0.06f})});
}

ParticleEffect& AddPoof(Node& parent, Rgba color) {
    return AddEffect(parent, {Cloud(color, 9), Stars(GOLD)});
}

ParticleEffect& AddGlints(Node& parent) {
    const Emitter glints{
        .picture = "board/glint",
        .rate = 0.9f,
        .life = {0.6f, 1},
        .offset = OnScreen({0, 0.08f}),
        .box = {0.28f, 0, 0.12f},
        .size = {0.06f, 0.1f},
        .sizeOverLife = SWELL,
        .alphaOverLife = {},
        .spin = {-60, 60},
    };
    // There is a steady rate and no burst, so the effect has to run on from the moment its node is
    // enabled. At 0.9 a second and a life of 0.6 to 1 s, about 0.7 stars are alive on average.
    return AddEffect(parent, {glints}, /*playOnEnable=*/true);
}

ParticleEffect& AddSlotHighlight(Node& parent) {
    const Picture frame = "board/slot_glow";
    // The burst shows the first frame at once and the rate keeps the glow going: 3 a second, each
    // living 0.7 s, overlap by about two. `size` is the width, and `aspect` brings back the
    // height, so at scale 1 the frame has just the picture's size in the world.
    const Emitter pulse{
        .picture = frame,
        .burst = 1,
        .rate = 3,
        .life = 0.7f,
        .size = WorldSize(frame).x,
        .aspect = WorldSize(frame).y / WorldSize(frame).x,
        .sizeOverLife = {.birth = 0.94f, .peak = 1, .death = 1.12f},
        .alphaOverLife = {.birth = 0, .peak = 1, .death = 0, .peakAt = 0.3f},
    };
    const Emitter rising{
        .picture = "board/glint",
        .colors = {GOLD, WHITE},
        .rate = 12,
        .life = {0.5f, 0.8f},
        .box = {0.36f, 0, 0.3f},
        .direction = SCREEN_UP,
        .spread = 10,
        .speed = {0.3f, 0.5f},
        .size = {0.06f, 0.1f},
        .sizeOverLife = SWELL,
    };
    ParticleEffect& effect = AddEffect(parent, {pulse, rising});
    // Replaces the order set by `AddEffect`. The glow is sorted among the pieces, and the negative
    // bias puts it behind whatever stands in the slot.
    effect.Order = DrawOrder::PIECES;
    effect.Bias = Nearness::BEHIND;
    return effect;
}

}  // namespace tindrel
