/*
 * Holds the movements of a shooter as lists of keys, each a time in seconds, a value and sometimes
 * an ease. Each function builds one clip under the name by which it is played, and ShooterClips
 * builds the set once for all animators. The tracks move the figure's node and weigh two morphs,
 * which end up in the piglet's Blink and Flap. No clip touches Sleep, so the same eye track shuts
 * the eyes of a waking figure and opens those of a sleeping one.
 */
#include "content/board/shooter_clips.h"

#include "gameplay/flow/level_names.h"

namespace tindrel {
namespace {

// Paths count from the animator's node. They must match the names that BuildShooterBody gives to
// the children there, or the tracks find nothing to move.
constexpr char FIGURE[] = "figure";
constexpr char EYES[] = "figure/eyes";
constexpr char EARS[] = "figure/ears";

Clip Named(std::string_view name) {
    return Clip(std::string(name));
}

/// Taller and thinner above 1, flatter and wider below.
Vec3 Stretch(float height) {
    // Width makes up for most of the height: 0.72 high is 1.224 wide, 1.25 high is 0.8 wide, and 1
    // leaves the figure as it is.
    const float width = 1 + (1 - height) * 0.8f;
    return {width, height, width};
}

Vec3 Height(float y) {
    return {0, y, 0};
}

Vec3 Lean(float degrees) {
    return {0, 0, degrees};
}

Vec3 Turn(float degrees) {
    return {0, degrees, 0};
}

// Squashed flat on impact at 0.06, then two ever smaller swings back to rest. The ears fly up just
// after the impact, and the eye weight is gone by 0.18.
Clip Landing() {
    return Named(ClipNames::SHOOTER_IN_DECK)
        .Scale(FIGURE, {{0, 1},
                        {0.06f, Stretch(0.72f), Ease::OUT_QUAD},
                        {0.18f, Stretch(1.12f)},
                        {0.29f, Stretch(0.95f)},
                        {0.4f, 1}})
        .MorphWeight(EARS, {{0, 0}, {0.08f, 100}, {0.2f, 0}, {0.3f, 35}, {0.4f, 0}})
        .MorphWeight(EYES, {{0, 100}, {0.1f, 100}, {0.18f, 0}});
}

// Crouches until 0.06, is in the air until 0.36 and gives way once more at 0.41, after touching
// down. The eyes have no track here, so they follow Sleep alone.
Clip WakingUp() {
    return Named(ClipNames::SHOOTER_APPEAR)
        .Position(FIGURE, {{0.06f, 0}, {0.22f, Height(0.13f), Ease::OUT_QUAD}, {0.36f, 0, Ease::IN_QUAD}})
        .Scale(
            FIGURE,
            {{0, 1}, {0.06f, Stretch(0.85f)}, {0.18f, Stretch(1.16f)}, {0.34f, 1}, {0.41f, Stretch(0.86f)}, {0.55f, 1}})
        .MorphWeight(EARS, {{0, 0}, {0.14f, 70}, {0.3f, 0}, {0.43f, 60}, {0.55f, 0}});
}

// The scale starts and ends at 1, and the other tracks start and end at 0, so the loop closes
// without a jump. It lasts 4.4 seconds at normal speed; a shooter whose IdleSpeed is 0.8 takes
// 5.5.
Clip Waiting() {
    return Named(ClipNames::IDLE_DECK)
        .Looping()
        .Scale(FIGURE, {{0, 1},
                        {0.6f, Stretch(1.04f)},
                        {1.2f, 1},
                        {1.8f, Stretch(1.04f)},
                        {2.4f, 1},
                        {3, Stretch(1.04f)},
                        {3.6f, 1},
                        {3.8f, Stretch(0.92f)},
                        {4, Stretch(1.07f)},
                        {4.4f, 1}})
        .Rotation(
            FIGURE,
            {{1.2f, 0}, {1.5f, {0, 16, 4}}, {2, {0, 16, 4}}, {2.4f, {0, -16, -4}}, {2.9f, {0, -16, -4}}, {3.2f, 0}})
        .MorphWeight(EYES, {{0.7f, 0}, {0.77f, 100}, {0.87f, 0}, {3.2f, 0}, {3.27f, 100}, {3.37f, 0}})
        .MorphWeight(EARS, {{3.7f, 0}, {3.85f, 60}, {4, 0}, {4.12f, 40}, {4.3f, 0}});
}

Clip NoticingTheBooster() {
    return Named(ClipNames::BOOSTER)
        .Position(FIGURE, {{0, 0}, {0.15f, Height(0.1f), Ease::OUT_QUAD}, {0.3f, 0, Ease::IN_QUAD}})
        .Scale(FIGURE, {{0, 1}, {0.12f, Stretch(1.25f)}, {0.3f, 1}})
        .MorphWeight(EYES, {{0, 0}, {0.06f, 100}, {0.26f, 100}, {0.3f, 0}});
}

// Two hops of 0.34 seconds, leaning 9 degrees one way at the top of the first and the other way at
// the top of the second. The eye weight stays at 100 throughout, which keeps a sleeper's eyes
// open.
Clip BeggingToBePicked() {
    return Named(ClipNames::IDLE_BOOSTER)
        .Position(FIGURE, {{0.05f, 0},
                           {0.22f, Height(0.08f), Ease::OUT_QUAD},
                           {0.39f, 0, Ease::IN_QUAD},
                           {0.45f, 0},
                           {0.62f, Height(0.08f), Ease::OUT_QUAD},
                           {0.79f, 0, Ease::IN_QUAD}})
        .Scale(FIGURE, {{0, 1}, {0.2f, Stretch(1.15f)}, {0.42f, Stretch(0.95f)}, {0.6f, Stretch(1.15f)}, {0.8f, 1}})
        .Rotation(FIGURE, {{0, 0}, {0.22f, Lean(9)}, {0.62f, Lean(-9)}, {0.8f, 0}})
        .MorphWeight(EYES, {{0, 100}, {0.8f, 100}});
}

/// Played at twice its speed.
Clip ShakingItsHead() {
    // The swings die away from 48 to 22 degrees. Since the figure is flat, a turn shows only in
    // the barrel, the face, the feet and the tilt of the body.
    return Named(ClipNames::IDLE_BASE_DOCK)
        .Rotation(FIGURE,
                  {{0, 0}, {0.15f, Turn(48)}, {0.42f, Turn(-48)}, {0.68f, Turn(36)}, {0.92f, Turn(-22)}, {1.1f, 0}})
        .MorphWeight(EYES, {{0, 0}, {0.1f, 100}, {0.9f, 100}, {1.1f, 0}})
        .MorphWeight(EARS, {{0, 0}, {0.2f, 80}, {0.85f, 80}, {1.1f, 0}});
}

// The body is at rest by 0.5, but the eyes take until 0.7 to fall shut again, so it seems to look
// about before it dozes off.
Clip StirringInItsSleep() {
    return Named(ClipNames::TOUCH_LOCK)
        .Rotation(FIGURE,
                  {{0, 0}, {0.07f, Lean(13)}, {0.18f, Lean(-11)}, {0.29f, Lean(7)}, {0.4f, Lean(-3)}, {0.5f, 0}})
        .Scale(FIGURE, {{0, 1}, {0.06f, Stretch(0.85f)}, {0.2f, Stretch(1.12f)}, {0.5f, 1}})
        .MorphWeight(EYES, {{0, 0}, {0.08f, 85}, {0.45f, 65}, {0.7f, 0}});
}

}  // namespace

const Clips& ShooterClips() {
    static const Clips CLIPS = ShareClips({Landing(), WakingUp(), Waiting(), NoticingTheBooster(), BeggingToBePicked(),
                                           ShakingItsHead(), StirringInItsSleep()});
    return CLIPS;
}

}  // namespace tindrel
