/*
 * Draws a shooter's figure out of flat pictures. Each draw boils the node's rotation, the material
 * and the figure's public fields down into one Pose, which the functions for the single parts only
 * read. Places are given on nested sheets: what is set on the body's sheet is moved, squashed and
 * tipped with it, while the feet stay on the upright one. Nothing is kept between frames, and the
 * breath is worked out from the clock and the figure's place.
 */
#include "content/board/piglet.h"

#include <cmath>

#include "content/board/board_art.h"
#include "engine/core/time.h"
#include "engine/render/world_view.h"
#include "engine/scene/node.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {
namespace {

constexpr float SIZE = 0.96f;
constexpr float LEAN_INTO_TURN = 20;  // Degrees, when it aims straight sideways.
constexpr float BREATHS_A_SECOND = 0.4f;
constexpr float BREATH_DEPTH = 0.025f;
// Below this the picture of shut eyes takes over, so the open ones are never pressed flatter than
// 0.3 of their height.
constexpr float EYES_SHUT_BELOW = 0.3f;
constexpr Material RAINBOW_TRIM{.color = Hex(0xFF8FC2)};

const Picture BARREL = "board/piglet_barrel";
const Picture BODY = "board/piglet_body";
const Picture CHEEKS = "board/piglet_cheeks";
const Picture EAR = "board/piglet_ear";
const Picture EYES = "board/piglet_eyes";
const Picture EYES_SHUT = "board/piglet_eyes_shut";
const Picture FOOT = "board/piglet_foot";
const Picture SNOUT = "board/piglet_snout";
const Picture RAINBOW_COAT = "board/rainbow_coat";

/// A plane parallel to the screen on which pictures are laid out, x to the right and y up.
struct Sheet {
    /// The sheet that is moved, stretched and turned (in degrees anticlockwise) within this one.
    Sheet At(Vec2 offset, Vec2 stretch = Vec2(1), float roll = 0) const {
        // The offset runs along this sheet's axes, before the turn, and in its units: 0.1 across a
        // sheet of half width moves by 0.05. The stretch acts along the new, turned axes.
        const float cos = std::cos(glm::radians(roll));
        const float sin = std::sin(glm::radians(roll));
        return {view, origin + x * offset.x + y * offset.y, (x * cos + y * sin) * stretch.x,
                (y * cos - x * sin) * stretch.y};
    }

    void Dyed(const Picture& art, const Material& material) const { Draw(art, material, Sprite::Dye::SHADE); }
    void Plain(const Picture& art) const { Draw(art, {}, Sprite::Dye::MULTIPLY); }

    void Draw(const Picture& art, const Material& material, Sprite::Dye dye) const {
        const Vec2 size = WorldSize(art);
        view.DrawSprite(origin, x * size.x, y * size.y, art, material, dye);
    }

    WorldView& view;
    Vec3 origin;
    Vec3 x;
    Vec3 y;
};

struct Pose {
    float sleep;
    float eyesOpen;
    float flap;
    bool isArmed;
    Vec2 aim;    ///< Where the barrel points on screen, of unit length.
    float turn;  ///< How far it faces the right of the screen, from -1 to 1.
    float nod;   ///< How far it faces the ground.
    Material material;
};

void DrawFeet(const Sheet& ground, const Pose& pose) {
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 standing{side * 0.056f, -0.068f + side * pose.turn * 0.012f};
        const Vec2 sprawled{side * 0.1f, -0.072f};
        ground.At(Lerp(standing, sprawled, pose.sleep), Vec2(Lerp(1.0f, 0.8f, pose.sleep)), side * 50 * pose.sleep)
            .Dyed(FOOT, pose.material);
    }
}

void DrawBarrel(const Sheet& body, const Pose& pose) {
    // Awake in the deck and level it is 0.118; a nod of 0.3 takes 0.042 off that. Asleep the first
    // part falls to 0, which draws the barrel in to the body's centre.
    const float reach = Lerp(pose.isArmed ? 0.118f : 0.092f, 0.0f, pose.sleep) - pose.nod * 0.14f;
    // An aim of {0, 1} gives no roll and one of {1, 0} gives -90, a quarter turn clockwise.
    body.At(pose.aim * reach, Vec2(1), glm::degrees(std::atan2(-pose.aim.x, pose.aim.y))).Plain(BARREL);
}

void DrawEars(const Sheet& body, const Pose& pose) {
    for (const float side : {-1.0f, 1.0f}) {
        // Outward by 27 degrees when awake, 49 when asleep, and 32 more with the ears flung out.
        const float droop = 27 + 22 * pose.sleep + 32 * pose.flap;
        body.At({side * 0.076f + pose.turn * 0.012f, 0.076f}, Vec2(Lerp(1.0f, 0.86f, pose.sleep)), -side * droop)
            .Dyed(EAR, pose.material);
    }
}

void DrawFace(const Sheet& body, const Pose& pose) {
    const Vec2 glance{pose.turn * 0.034f, -pose.nod * 0.06f - pose.sleep * 0.006f};
    const Sheet face = body.At(glance, {1 - 0.2f * std::abs(pose.turn), 1});
    face.At({0, -0.03f}).Plain(CHEEKS);
    if (pose.eyesOpen < EYES_SHUT_BELOW) {
        face.At({0, 0.018f}).Plain(EYES_SHUT);
    } else {
        face.At({0, 0.028f}, {1, pose.eyesOpen}).Plain(EYES);
    }
    // The face has already moved by the glance, so this carries the snout about a third further
    // than the eyes, as if it stood out in front of them.
    face.At(Vec2(0, -0.03f) + glance * 0.35f).Dyed(SNOUT, pose.material);
}

/// From -1 to 1, out of step with the neighbours.
float Breath(const Vec3& position) {
    // One breath takes 2.5 seconds.
    const double phase = Time::Now() * BREATHS_A_SECOND + position.x * 1.3f + position.z * 0.9f;
    return static_cast<float>(std::sin(2 * PI * phase));
}

}  // namespace

void Piglet::Draw(WorldView& view) const {
    const Node& node = Self();
    const Vec3 forward = node.Rotation() * FORWARD;
    // A material still equal to the default counts as none given. The body then wears the coat
    // undyed, and the trim dyes the feet, ears and snout.
    const bool isRainbow = GetMaterial() == Material{};
    // Blink swings the eyes to the other state: from 1 to 0 while Sleep is 0, from 0 to 1 while it
    // is 1. Without a Shooter the barrel stays short.
    const Pose pose{
        .sleep = Sleep,
        .eyesOpen = Lerp(1 - Sleep, Sleep, Blink),
        .flap = Flap,
        .isArmed = Shooter && Shooter->IsInDeck,
        .aim = DirectionOnScreen(-forward),
        .turn = glm::dot(forward, SCREEN_RIGHT),
        .nod = std::clamp(-forward.y, -0.2f, 0.3f),
        .material = isRainbow ? RAINBOW_TRIM : GetMaterial(),
    };

    // Rounding can push the value just past 1, where asin yields NaN and would spoil each sheet
    // built on this one.
    const float lean = glm::degrees(std::asin(std::clamp((node.Rotation() * UP).x, -1.0f, 1.0f)));
    const Vec3 scale = node.WorldScale();
    const Sheet upright = Sheet{view, node.Position(), SCREEN_RIGHT, SCREEN_UP}.At({}, Vec2(scale) * SIZE, lean);

    const float breath = Breath(node.Position()) * BREATH_DEPTH;
    // Breath goes up to 0.025 either way, so the sleeper is 0.805 to 0.855 high and, in step, 1.04
    // to 1.02 wide. Awake, none of it shows.
    const Vec2 flattened{1.03f - breath * 0.4f, 0.83f + breath};
    const Vec2 center{0, Lerp(0.046f, -0.002f + breath * 0.1f, Sleep)};
    const Vec2 squash = Lerp(Vec2(1), flattened, Sleep);
    const Sheet body = upright.At(center, squash, pose.turn * LEAN_INTO_TURN);

    DrawFeet(upright, pose);
    DrawEars(body, pose);
    // This sheet leaves out the body's tilt: the aim is already a direction on screen, and up to
    // 20 degrees more would turn the barrel off it.
    DrawBarrel(upright.At(center, squash), pose);
    if (isRainbow) {
        body.Plain(RAINBOW_COAT);
    } else {
        body.Dyed(BODY, pose.material);
    }
    if (!Mask || !Mask->IsActiveSelf()) DrawFace(body, pose);
}

}  // namespace tindrel
