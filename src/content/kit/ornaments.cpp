/*
 * Makes small decorations out of the kit's widgets and sets nodes in motion. Swaying and hopping
 * work out the whole pose from the phase that `KeepCycling` hands them, so nothing adds up from
 * frame to frame and the motion can't drift.
 */
#include "content/kit/ornaments.h"

#include <cmath>

#include "engine/ui/particle_graphic.h"

namespace tindrel::Kit {
namespace {

// The parts of a hop, in seconds.
constexpr float CROUCH = 0.18f;
constexpr float FLIGHT = 0.42f;
// With the crouch and the flight this makes 0.8 seconds. In a period of 2 seconds the node then
// rests for 1.2; a period below 0.8 would cut the landing short.
constexpr float LANDING = 0.2f;

// Shares of the node's size: at its deepest the crouch makes it about 10% lower and 10% wider.
constexpr float SQUASH = 0.1f;
constexpr float STRETCH = 0.06f;
constexpr float BREATH = 0.015f;

/// From 0 up to 1 and back, over that stretch of time.
float Arch(float time, float start, float length) {
    // The clamp holds the arch at 0 before and after its stretch, so arches for different times
    // can simply be added up. A flight from 0.18 that lasts 0.42 peaks at 0.39.
    return std::sin(PI * Clamp01((time - start) / length));
}

}  // namespace

Node& AddNotice(Node& parent, Vec2 anchor, float x, float y) {
    Node& badge = AddImage(parent, At(anchor, x, y, 68, 68), "ui/badge_red").Self();
    AddLabel(badge, At(0, 2), "!", Plain(52, WHITE));
    KeepPulsing(badge, 1.15f, 0.9f);
    return badge;
}

Node& AddTwinkles(Node& parent, const Place& place, float rate) {
    Node& node = AddRect(parent, place);
    node.Add<ParticleGraphic>(std::vector<Emitter>{{.picture = "ui/sparkle",
                                                    .colors = {WHITE, Hex(0xFFF08A)},
                                                    .rate = rate,
                                                    .life = {0.8f, 1.3f},
                                                    .box = Vec3(place.size, 0),
                                                    .size = {36, 76},
                                                    .sizeOverLife = {.birth = 0, .death = 0},
                                                    .alphaOverLife = {},
                                                    .spin = {-60, 60}}});
    return node;
}

void KeepSwaying(Node& node, float degrees, float seconds, float offset) {
    KeepCycling(node, seconds, [&node, degrees, offset](float phase) {
        // A whole turn of the sine fits the period, so there is no jump when the phase wraps. An
        // offset of 0.25 starts at the full tilt.
        node.SetLocalRotation(Euler(0, 0, degrees * std::sin(2 * PI * (phase + offset))));
    });
}

void KeepHopping(Node& node, float height, float seconds, float offset) {
    Rect& rect = Rect::Of(node);
    // The ground is read once, at this call, so place the node first: its height is overwritten on
    // every frame.
    KeepCycling(node, seconds, [&rect, height, seconds, offset, ground = rect.AnchoredPosition().y](float phase) {
        const float time = std::fmod(phase + offset, 1.0f) * seconds;
        const float lift = Arch(time, CROUCH, FLIGHT);
        const float bend = Arch(time, 0, CROUCH) + Arch(time, CROUCH + FLIGHT, LANDING);
        // The breath follows the phase and not the hop's time, so it goes on through the rest,
        // twice in a period.
        const float taller = STRETCH * lift - SQUASH * bend + BREATH * std::sin(4 * PI * phase);
        rect.SetAnchoredY(ground + height * lift);
        rect.Self().SetLocalScale({1 - taller, 1 + taller, 1});
    });
}

}  // namespace tindrel::Kit
