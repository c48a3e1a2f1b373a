/*
 * Builds what joins two shooters: a link lying between neighbours, or a key on one and a lock on
 * the other. Both kinds work crosswise, as each shooter gets a component that is handed its
 * partner. The link hangs from the board, whereas key and lock hang from their shooters and move
 * with them. The models can also be built alone, under any node, and take their dye through a Skin
 * on that node.
 */
#include "content/board/tie_templates.h"

#include "content/board/board_art.h"
#include "content/board/board_effects.h"
#include "content/board/piglet.h"
#include "content/palette.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_effect.h"
#include "engine/render/skin.h"
#include "engine/render/world_view.h"
#include "engine/scene/node.h"
#include "gameplay/board/connected_shooter.h"
#include "gameplay/board/grid_element.h"
#include "gameplay/board/link_controller.h"
#include "gameplay/board/locked_element.h"
#include "gameplay/flow/level_names.h"

namespace tindrel {
namespace {

const Picture KEY = "board/key";
constexpr float KEY_SCALE = 1.3f;
constexpr float KEY_LIFT_AWAKE = 0.045f;
constexpr float KEY_LIFT_ASLEEP = -0.075f;

/// Shows its flat side however its node is turned. Its blade points along -z, and shortens as it points away.
class Key final : public Drawable {
public:
    void Draw(WorldView& view) const override {
        // The picture's up axis follows the blade, and its right is that direction turned a
        // quarter clockwise, so it never shows edge on.
        const Vec3 blade = Self().Rotation() * -FORWARD;
        const Vec2 along = DirectionOnScreen(blade);
        // The part of the blade that lies in the plane of the screen: 1 when it is parallel to it,
        // less as it tips away. The floor of 0.5 keeps a key that points straight along the view
        // from shrinking to nothing.
        const float length = std::max(glm::dot(blade, OnScreen(along)), 0.5f);
        const Vec2 size = WorldSize(KEY) * KEY_SCALE * Self().WorldScale().x;
        const Vec3 center = Self().Position() + Lift();
        view.DrawSprite(center, OnScreen({along.y, -along.x}) * size.x, OnScreen(along) * size.y * length, KEY,
                        GetMaterial(), Sprite::Dye::SHADE);
    }

private:
    /// It rides on its bearer's brow, whether that stands, hops or lies.
    Vec3 Lift() const {
        // Looked up at each draw, so it holds for whatever element the key hangs from at the time.
        // A key built alone has no bearer and takes the awake lift.
        const GridElement* bearer = Self().GetInParents<GridElement>();
        const Piglet* piglet = bearer ? bearer->Self().GetInChildren<Piglet>() : nullptr;
        const float lift = Lerp(KEY_LIFT_AWAKE, KEY_LIFT_ASLEEP, piglet ? piglet->Sleep : 0);
        // Clips move the figure's own node, which is not above the key. Its local position is
        // added here, or the key would hang still while the piglet hops.
        return SCREEN_UP * lift * Self().WorldScale().x + (piglet ? piglet->Self().LocalPosition() : Vec3(0));
    }
};

// Still for 1.4 seconds, then a rocking that fades from 14 to 7 degrees. The track's path must
// match the child that BuildKeyVisual names "key".
const Clips& KeyClips() {
    static const Clips CLIPS = ShareClips({
        Clip(std::string(ClipNames::KEY))
            .Looping()
            .Rotation("key",
                      {{0, 0}, {1.4f, 0}, {1.55f, {14, 0, 0}}, {1.75f, {-14, 0, 0}}, {1.9f, {7, 0, 0}}, {2.1f, 0}}),
    });
    return CLIPS;
}

// The visual has to be a child of the element, since the key finds its bearer by searching upward.
void AddHalf(GridElement& element, TypeLocked type, GridElement& other, Configs::COLOR color) {
    Node& visual = element.Self().AddChild(type == TypeLocked::KEY ? "Key" : "Lock");
    (type == TypeLocked::KEY ? BuildKeyVisual : BuildLockVisual)(visual);
    element.Self().Add<LockedElement>(
        LockedElement::Parts{.type = type, .connectedShooter = other, .visualObject = visual, .colorEnum = color});
}

}  // namespace

void AddLink(Node& board, GridElement& first, GridElement& second) {
    Node& root = board.AddChild("Link");
    // The picture lies along a row, so a pair in one column needs a quarter turn: cells {2, 1} and
    // {3, 1} get it, {2, 1} and {2, 2} do not. Both elements need their gridData by now.
    if (first.gridData.column == second.gridData.column) root.SetLocalRotation(Euler(0, 90, 0));

    // Slim at rest, since it thickens when the pair is free.
    Node& visual = root.AddChild("visual");
    AddCard(visual,
            {.picture = "board/link", .nearness = 0.25f, .scale = {0.8f, 0.64f}, .facing = Sprite::Facing::GROUND});

    auto& link = root.Add<LinkController>(
        LinkController::Parts{.linkVisual = visual, .particleSystem = AddPoof(root, Palette::GOLD)});
    // Adds the component to both shooters, each given the other, and hands the two to the link.
    link.SetDataLink(first.Self().Add<ConnectedShooter>(ConnectedShooter::Parts{.connectedShooter = second}),
                     second.Self().Add<ConnectedShooter>(ConnectedShooter::Parts{.connectedShooter = first}));
}

// Both halves get the same colour, and each is given the other's element.
void AddKeyAndLock(GridElement& key, GridElement& lock, Configs::COLOR color) {
    AddHalf(key, TypeLocked::KEY, lock, color);
    AddHalf(lock, TypeLocked::LOCK, key, color);
}

void BuildKeyVisual(Node& root) {
    auto& key = root.AddChild("key").Add<Key>();
    key.Bias = Nearness::COVER;
    root.Add<Skin>().Cover(key);
    // The animator sits on the root, not on the child, because the clip's path starts below it.
    root.Add<Animator>(KeyClips()).Play(ClipNames::KEY);
}

void BuildLockVisual(Node& root) {
    // A lock's node stands tilted, high above its cell. The pictures hang from there down to the piglet's belly.
    Node& hanging = root.AddChild("hanging").SetLocalRotation(Euler(-45, 0, 0));
    const Vec2 scale(0.72f);
    AddCard(hanging, {.picture = "board/lock_shackle", .at = {0, -0.112f}, .nearness = -0.08f, .scale = scale});
    // Only the body is put under the skin, so the shackle keeps its own colour whatever the lock
    // is dyed.
    root.Add<Skin>().Cover(AddCard(hanging, {.picture = "board/lock_body",
                                             .at = {0, -0.138f},
                                             .nearness = -0.07f,
                                             .scale = scale,
                                             .dye = Sprite::Dye::SHADE}));
}

}  // namespace tindrel
