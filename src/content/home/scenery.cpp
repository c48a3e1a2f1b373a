/*
 * Paints the home page from back to front: sky, mountains, hills, balloon, then the meadow with
 * all that stands on it. The order of the calls in `AddScenery` is what puts one layer over
 * another. `HORIZON` divides the page: the sky fills what is above it and the meadow what is
 * below, so a depth of 1 on the meadow is its crest. Movement comes from the `Keep...` helpers,
 * which are attached to single nodes.
 */
#include "content/home/scenery.h"

#include <cmath>

#include "content/kit/ornaments.h"

namespace tindrel {

using namespace Kit;

namespace {

/// The crest of the meadow, as a share of the page's height.
constexpr float HORIZON = 0.69f;
constexpr Rgba FAR_GRASS = Hex(0x98E068);
constexpr Rgba NEAR_GRASS = Hex(0x4DB843);
constexpr float CREST_HEIGHT = 200;
constexpr float ROAD_WIDTH = 700;

/// Something that stands on the meadow, at a multiple of its picture's size.
struct Prop {
    const char* picture;
    float x;
    float depth;
    float scale;
    float sway = 0;  ///< Degrees.
};

/// From far to near. Those beyond 540 show on tablets only.
constexpr Prop PROPS[] = {
    {"ui/tree", -175, 0.975f, 0.26f, 1.5f}, {"ui/tree", 215, 0.965f, 0.3f, 1.5f}, {"ui/bush", 275, 0.955f, 0.3f},
    {"ui/tree", 640, 0.9f, 0.45f, 1.5f},    {"ui/tree", -640, 0.87f, 0.5f, 1.5f}, {"ui/barn", -370, 0.865f, 0.85f},
    {"ui/bush", -500, 0.85f, 0.5f},         {"ui/fence", -330, 0.81f, 0.55f},     {"ui/fence", -470, 0.805f, 0.55f},
    {"ui/grass", 300, 0.82f, 0.6f},         {"ui/flower", -120, 0.765f, 0.4f, 6}, {"ui/grass", -200, 0.75f, 0.6f},
    {"ui/tree", 440, 0.66f, 0.8f, 1.2f},    {"ui/bush", 530, 0.635f, 0.7f},       {"ui/flower", 250, 0.645f, 0.5f, 6},
    {"ui/grass", 110, 0.64f, 0.75f},        {"ui/fence", 690, 0.63f, 0.8f},       {"ui/flower", 190, 0.605f, 0.55f, 6},
    {"ui/tree", -510, 0.56f, 0.9f, 1.2f},   {"ui/bush", -660, 0.53f, 0.85f},      {"ui/grass", 330, 0.56f, 0.85f},
    {"ui/grass", -290, 0.53f, 0.9f},        {"ui/grass", 620, 0.48f, 1},          {"ui/flower", 490, 0.46f, 0.7f, 6},
    {"ui/flower", -620, 0.38f, 0.8f, 6},    {"ui/grass", -480, 0.3f, 1.1f},       {"ui/grass", 470, 0.31f, 1.1f},
    {"ui/flower", 630, 0.3f, 0.9f, 6},      {"ui/flower", -410, 0.21f, 0.95f, 6}, {"ui/flower", 400, 0.19f, 0.9f, 6},
    {"ui/bush", -540, 0.11f, 1.2f},         {"ui/bush", 560, 0.11f, 1.3f},        {"ui/grass", -280, 0.15f, 1.2f},
};

/// An image with its pivot at its feet.
Node& Stand(Node& parent, Place place, const Picture& picture, float scale) {
    // `place` is a copy, so the caller's is untouched. With the pivot at the bottom, a larger
    // scale grows the picture upwards and its feet stay on the given spot.
    place.size = picture.NativeSize() * scale;
    return AddImage(parent, place.WithPivot(Anchor::BOTTOM), picture).Self();
}

/// A picture stretched across the page, its top `rise` above the horizon.
void AddRange(Node& page, const Picture& picture, float rise, float height, Rgba tint = WHITE) {
    // Hangs from its top, so whatever `height` exceeds `rise` by reaches below the horizon. The
    // mountains go 40 below it and the nearer hills 145, where the meadow, added later, covers
    // their lower edge.
    AddImage(page, Band({0.5f, HORIZON}, height, rise).WithPivot(Anchor::TOP), picture, tint).Stretches = true;
}

/// Crosses the sky from left to right, again and again.
void AddCloud(Node& sky, float altitude, float width, float seconds, float offset) {
    Rect& cloud = AddImage(sky, At({0.5f, altitude}, 0, 0, width, width / 2), "ui/cloud").Frame();
    KeepCycling(cloud.Self(), seconds, [&cloud, &sky, width, offset](float phase) {
        // The wrapped phase runs from 0 to 1 and is moved to -0.5 to 0.5. Multiplied by both
        // widths together, it starts and ends the cloud just out of sight: with a sky of 1080 and
        // a cloud of 220 the centre goes from -650 to 650. So the jump back is not seen. The sky's
        // width is read on each call and may change.
        cloud.SetAnchoredX((std::fmod(phase + offset, 1.0f) - 0.5f) * (Rect::Of(sky).Size().x + width));
    });
}

void AddSky(Node& page) {
    Image& air = AddImage(page, {.anchorMin = {0, HORIZON}, .anchorMax = Anchor::TOP_RIGHT}, {}, Hex(0xC9F0FF));
    air.TopColor = Hex(0x3AA5FA);
    Node& sky = air.Self();

    // Added before the sun and at the same place, so the rays come out from behind it.
    AddRays(sky, At({0.5f, 0.53f}, 330, 0, 600, 600), Hex(0xFFFBD6, 0.55f));
    KeepSwaying(AddImage(sky, At({0.5f, 0.53f}, 330, 0, 210, 210), "ui/sun").Self(), 7, 6);
    AddCloud(sky, 0.8f, 220, 130, 0.27f);
    AddCloud(sky, 0.36f, 250, 110, 0.88f);
    AddCloud(sky, 0.6f, 340, 80, 0.47f);
    AddCloud(sky, 0.42f, 280, 95, 0.12f);
}

void AddBalloon(Node& page) {
    Node& drift = AddRect(page, At({0.5f, 0.825f}, -150, 0));
    // The sideways drift and the rise and fall are on two nested nodes. Both set a position, so on
    // one node they would overwrite each other.
    KeepBobbing(drift, {60, 0}, 23);
    Node& balloon = AddImage(drift, At(0, 0, 165, 252), "ui/balloon").Self();
    KeepBobbing(balloon, {0, 14}, 4.5f);
    KeepSwaying(balloon, 3, 6);
}

Node& AddMeadow(Node& page) {
    Node& meadow = AddRect(page, {.anchorMin = Anchor::BOTTOM_LEFT, .anchorMax = {1, HORIZON}}, "Meadow");
    AddImage(meadow, Band(Anchor::TOP, CREST_HEIGHT), "ui/meadow").Stretches = true;
    // Begins 196 below the top, 4 short of the crest picture's 200, so the two overlap and no gap
    // shows between them.
    AddImage(meadow, Inset(0, CREST_HEIGHT - 4, 0, 0), {}, NEAR_GRASS).TopColor = FAR_GRASS;
    // Stretched over the meadow's height but 10 shorter, and moved down by 5. The bottom therefore
    // stays on the page's edge and the top ends 10 below the crest.
    const Place road{
        .anchorMin = Anchor::BOTTOM, .anchorMax = Anchor::TOP, .position = {0, -5}, .size = {ROAD_WIDTH, -10}};
    AddImage(meadow, road, "ui/road").Stretches = true;
    return meadow;
}

void AddWindmill(Node& meadow) {
    Node& tower = Stand(meadow, OnMeadow(410, 0.885f), "ui/windmill", 0.85f);
    // The sails are a child of the tower and turn about their own middle, 54 above the tower's.
    KeepSpinning(AddImage(tower, At(0, 54, 230, 230), "ui/windmill_sails").Self(), 9);
}

// Shadow, picture and height of the hop all follow `scale`: at 0.36 the piglet hops 25.2 high.
// Only the piglet hops. Its shadow belongs to `spot` and stays on the ground.
void AddPiglet(Node& meadow, const Place& feet, const Picture& picture, float scale, float seconds, float offset) {
    Node& spot = AddRect(meadow, feet);
    AddImage(spot, At(0, 14 * scale, 300 * scale, 112 * scale), "ui/shadow", WHITE.WithAlpha(0.7f));
    KeepHopping(Stand(spot, {}, picture, scale), 70 * scale, seconds, offset);
}

/// Flies a figure of eight around its place.
void AddButterfly(Node& meadow, const Place& place, Rgba color, float seconds) {
    // The outer rectangle holds the place, so the position set below is relative to it.
    Node& wings = AddImage(AddRect(meadow, place), At(0, 0, 60, 50), "ui/butterfly", color).Self();
    KeepCycling(wings, seconds, [&wings](float phase) {
        const float turn = 2 * PI * phase;
        // The height swings twice for each swing to the side, which draws an eight 220 wide and 90
        // high. Squeezing the width between 0.4 and 1 beats the wings 30 times a round, about 3.3
        // times a second for a round of 9 seconds. That count has to be a whole number, or the
        // wings would jump when the phase starts again.
        wings.SetLocalPosition({110 * std::sin(turn), 45 * std::sin(2 * turn), 0})
            .SetLocalRotation(Euler(0, 0, -30 * std::cos(turn)))
            .SetLocalScale({0.7f + 0.3f * std::cos(30 * turn), 1, 1});
    });
}

}  // namespace

Node& AddScenery(Node& page) {
    AddSky(page);
    AddRange(page, "ui/mountains", 270, 310);
    AddRange(page, "ui/hill_back", 75, 220, Hex(0xC4EBE8));
    AddBalloon(page);

    Node& meadow = AddMeadow(page);
    AddWindmill(meadow);
    for (const Prop& prop : PROPS) {
        Node& node = Stand(meadow, OnMeadow(prop.x, prop.depth), prop.picture, prop.scale);
        // Props without a sway stand still. The last argument depends on the depth, so that the
        // swaying ones do not all move in step.
        if (prop.sway > 0) KeepSwaying(node, prop.sway, 3.6f, prop.depth * 7);
    }
    AddPiglet(meadow, OnMeadow(-285, 0.75f), "ui/piglet_blue", 0.36f, 2.9f, 0.3f);
    AddPiglet(meadow, OnMeadow(345, 0.37f), "ui/piglet_yellow", 0.72f, 3.7f, 0.55f);
    AddPiglet(meadow, OnMeadow(-345, 0.345f), "ui/piglet_pink", 0.92f, 3.1f, 0.8f);
    AddButterfly(meadow, OnMeadow(300, 0.6f), WHITE, 9);
    AddButterfly(meadow, OnMeadow(-400, 0.62f), Hex(0xFFC4E4), 11);
    return meadow;
}

}  // namespace tindrel
