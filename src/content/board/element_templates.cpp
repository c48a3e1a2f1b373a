/*
 * Builds the scene nodes of the board's elements, with `BuildElement` choosing a builder by kind.
 * A shooter's builder makes the body, adds whatever covers it, and ends in `AddElement`, which
 * adds the gameplay component and gives it the level's data. Covers are stacks of flat cards, and
 * their nearness decides what lies behind the piglet and what in front. The `Parts` refer to nodes
 * that must exist by then, so the pictures and effects are made before the component or while its
 * `Parts` are being filled in.
 */
#include "content/board/element_templates.h"

#include "content/board/board_art.h"
#include "content/board/board_effects.h"
#include "content/board/piglet.h"
#include "content/board/shooter_template.h"
#include "content/draw_order.h"
#include "content/palette.h"
#include "engine/animation/morph.h"
#include "engine/animation/particle_effect.h"
#include "engine/render/skin.h"
#include "engine/render/world_label.h"
#include "engine/scene/node.h"
#include "gameplay/board/block_shooter.h"
#include "gameplay/board/chain_shooter.h"
#include "gameplay/board/hidden_shooter.h"
#include "gameplay/board/ice_shooter.h"
#include "gameplay/board/normal_shooter.h"
#include "gameplay/board/rainbow_shooter.h"
#include "gameplay/board/tunel.h"
#include "gameplay/board/un_box_shooter.h"
#include "gameplay/board/wall_element.h"
#include "gameplay/board/zip_shooter.h"

namespace tindrel {
namespace {

using Nearness::BEHIND;
using Nearness::COVER;
using Nearness::STEP;

/// On screen, the middle of a block that fills its cell, and the middle of its top.
constexpr Vec2 BLOCK_CENTER{0, 0.008f};
constexpr Vec2 BLOCK_TOP{0, 0.026f};
constexpr Vec2 BLOCK_SCALE{0.98f, 0.92f};

constexpr float COUNTER_SIZE = 0.15f;
constexpr float SMALL_COUNTER_SIZE = 0.112f;

template <class Element, class... Parts>
Element& AddElement(Node& root, const LevelElement& element, Parts&&... parts) {
    // `gridData` is set only after `Add` has returned, so the element's constructor cannot read
    // it. What it needs at once has to come through `parts`.
    auto& added = root.Add<Element>(std::forward<Parts>(parts)...);
    added.gridData = element.ToGridData();
    return added;
}

Rgba ColorOf(Configs::COLOR color) {
    // The enum's value is the index, so the palette must keep the enum's order. `at` throws for a
    // value beyond its end.
    return Palette::COLORS.at(static_cast<std::size_t>(color));
}

/// For a kind that shows its colour from the start.
void BuildDyedBody(Node& root, const LevelElement& element) {
    BuildShooterBody(root, element).skin.SetMaterial({.color = ColorOf(element.color)});
}

Sprite& AddBlock(Node& parent, const Picture& picture, float nearness, Sprite::Dye dye = Sprite::Dye::MULTIPLY) {
    return AddCard(parent,
                   {.picture = picture, .at = BLOCK_CENTER, .nearness = nearness, .scale = BLOCK_SCALE, .dye = dye});
}

IceShooter::Look AddIceLook(Node& root, const Picture& inside, const Picture& front, Rgba shards) {
    // The glints and shards hang from `look` and not from `cube`, so the shards do not depend on
    // whether the cube is still active.
    Node& look = root.AddChild("look");
    Node& cube = look.AddChild("cube");
    AddBlock(cube, inside, BEHIND);
    AddBlock(cube, front, COVER);
    return {
        .root = look,
        .coverObject = cube,
        .smokeEffect = AddGlints(look).Self(),
        .particleSystem = AddShards(look, shards),
    };
}

/// Returns its boards, in the order in which they break off.
std::vector<Ref<Node>> AddCrate(Node& crate) {
    const auto board = [&crate](const Picture& picture, float height, float nearness) -> Node& {
        const Vec2 at = BLOCK_TOP + Vec2(0, height);
        return AddCard(crate, {.picture = picture, .at = at, .nearness = nearness, .scale = BLOCK_SCALE}).Self();
    };
    // The inside and the frame are not among the returned boards, so they stay until the crate
    // itself goes.
    AddBlock(crate, "board/box_inside", BEHIND);
    AddBlock(crate, "board/box_frame", COVER + 2 * STEP);
    // The brace lies across the planks, one `STEP` nearer, so it has to go first. Then follow the
    // upper, the lower and the middle plank, at 0.085, -0.033 and 0.026 on the screen's vertical
    // axis.
    return {
        board("board/box_brace", 0, COVER + STEP),
        board("board/box_plank", 0.059f, COVER),
        board("board/box_plank", -0.059f, COVER),
        board("board/box_plank", 0, COVER),
    };
}

/// Its flaps draw aside like curtains while the pull runs down.
Morph& AddZipBag(Node& bag) {
    const auto part = [&bag](const Picture& picture, Vec2 at, float nearness) -> Node& {
        return AddCard(bag, {.picture = picture, .at = at, .nearness = nearness}).Self();
    };
    // Each part that overlaps another gets a nearness of its own: flaps at 0.12 and 0.125, hem at
    // 0.13, pull at 0.135. With equal values their order would be left open.
    part("board/zip_inside", {0, 0.008f}, BEHIND);
    Node& left = part("board/zip_flap_left", {-0.076f, 0.008f}, COVER);
    Node& right = part("board/zip_flap_right", {0.076f, 0.008f}, COVER + STEP);
    part("board/zip_hem", {0, -0.098f}, COVER + 2 * STEP);
    Node& pull = part("board/zip_pull", {0, 0.07f}, COVER + 3 * STEP);

    // The flaps narrow to 0.24 of their width as they move apart. The inside and the hem are not
    // blended, so they stay where they are.
    const Vec3 gathered{0.24f, 0.92f, 1};
    return bag.Add<Morph>()
        .Blend(left, {.position = OnScreen({-0.136f, 0}), .scale = gathered})
        .Blend(right, {.position = OnScreen({0.136f, 0}), .scale = gathered})
        .Blend(pull, {.position = OnScreen({0, -0.112f}), .scale = Vec3(0.75f)});
}

/// The model turns about y, so its parts are raised along y and not across the screen. Returns the border.
Sprite& AddTunnelModel(Node& model) {
    Sprite& border = AddBlock(model, "board/tunnel_border", 0.01f, Sprite::Dye::SHADE);
    // Replaces the position from `AddBlock`, whose z part would swing round with the model. Half
    // of a lift along y shows on screen, so 0.008 / 0.5 = 0.016 looks like a shift of 0.008.
    border.Self().SetLocalPosition({0, BLOCK_CENTER.y / SCREEN_UP.y, 0});

    const float roofHeight = BLOCK_TOP.y / SCREEN_UP.y;
    AddBlock(model, "board/tunnel_roof", 0).Self().SetLocalPosition({0, roofHeight, 0});
    // Lies flat and off the axis, so that a turn of the model carries the mouth round to another
    // side. It is nearer than the roof, which it overlaps.
    AddCard(model, {.picture = "board/tunnel_mouth", .nearness = 0.05f, .facing = Sprite::Facing::GROUND})
        .Self()
        .SetLocalPosition({0, roofHeight, -0.074f});
    return border;
}

/// Away from the mouth.
Vec2 TunnelCounterPosition(TunelDirection direction) {
    // A neighbour of the default cell serves as a step of one. Columns grow to the right of the
    // screen but rows grow downwards, so only the column changes its sign. An exit towards the
    // next column puts the counter at (-0.042, 0.026), one towards the next row at (0, 0.066).
    const Cell exit = Cell{}.Neighbour(direction);
    return BLOCK_TOP + Vec2(-exit.column, exit.row) * Vec2(0.042f, 0.04f);
}

}  // namespace

GridElement& BuildElement(Node& root, const LevelElement& element) {
    // There is no default, so a compiler that checks switches over enums can report a kind without
    // a case. Normal shooters leave the switch, which gives the function a return for any other
    // value too.
    switch (element.kind) {
        case ElementKind::WALL: return BuildWall(root, element);
        case ElementKind::TUNNEL: return BuildTunnel(root, element);
        case ElementKind::HIDDEN: return BuildHiddenShooter(root, element);
        case ElementKind::ICE: return BuildIceShooter(root, element);
        case ElementKind::BOX: return BuildBoxShooter(root, element);
        case ElementKind::CHAIN: return BuildChainShooter(root, element);
        case ElementKind::ZIP: return BuildZipShooter(root, element);
        case ElementKind::RAINBOW: return BuildRainbowShooter(root, element);
        case ElementKind::NORMAL: break;
    }
    return BuildNormalShooter(root, element);
}

GridElement& BuildNormalShooter(Node& root, const LevelElement& element) {
    BuildDyedBody(root, element);
    return AddElement<NormalShooter>(root, element);
}

GridElement& BuildHiddenShooter(Node& root, const LevelElement& element) {
    const ShooterBody body = BuildShooterBody(root, element);
    // The shared material takes the place of the element's own colour, which would otherwise give
    // the shooter away.
    body.skin.SetMaterial(Palette::HIDDEN);
    const Card question{.picture = "board/question", .at = {0, 0.012f}, .nearness = STEP, .scale = Vec2(0.95f)};
    // The question mark is a child of the piglet, so it moves along with it. The same node is
    // known to the piglet as its mask and to the shooter as `txtHidden`.
    body.piglet.Mask = AddCard(body.piglet.Self(), question).Self();
    return AddElement<HiddenShooter>(root, element,
                                     HiddenShooter::Parts{
                                         .mesh = body.skin,
                                         .hiddenEffect = AddPoof(root, WHITE),
                                         .txtHidden = body.piglet.Mask,
                                     });
}

GridElement& BuildIceShooter(Node& root, const LevelElement& element) {
    BuildDyedBody(root, element);
    // Both looks are complete from the start, so changing from one to the other needs no building.
    // The counter hangs from the root, as it serves both.
    const IceShooter::Parts parts{
        .freezeCount = element.count,
        .ice = AddIceLook(root, "board/ice_inside", "board/ice", Hex(0xC9F2FF)),
        .amber = AddIceLook(root, "board/amber_inside", "board/amber", Hex(0xFFC83D)),
        .remainText = AddCounter(root, {0, -0.076f}, SMALL_COUNTER_SIZE),
    };
    // Only the ice is active at first; otherwise the two cubes would be drawn in the same place.
    parts.amber.root->SetActive(false);
    return AddElement<IceShooter>(root, element, parts);
}

GridElement& BuildBoxShooter(Node& root, const LevelElement& element) {
    BuildDyedBody(root, element);
    // The boards get a node of their own, so that they can be hidden together while the counter
    // and the splinters, which hang from the root, remain.
    Node& crate = root.AddChild("crate");
    return AddElement<BlockShooter>(root, element,
                                    BlockShooter::Parts{
                                        .freezeCount = element.count,
                                        .coverObject = crate,
                                        .remainText = AddCounter(root, BLOCK_TOP, COUNTER_SIZE),
                                        .boxStates = AddCrate(crate),
                                        .breakEffect = AddSplinters(root, 5),
                                        .completeEffect = AddSplinters(root, 14),
                                    });
}

GridElement& BuildChainShooter(Node& root, const LevelElement& element) {
    BuildDyedBody(root, element);
    // The chain is not dyed here. Its skin goes to the shooter together with `chainColor`, which
    // is separate from the body's colour and is also the colour of the shards.
    Sprite& chain = AddCard(root, {.picture = "board/chain", .nearness = COVER, .dye = Sprite::Dye::SHADE});
    auto& skin = chain.Self().Add<Skin>();
    skin.Cover(chain);
    return AddElement<ChainShooter>(root, element,
                                    ChainShooter::Parts{.chainColor = element.chainColor,
                                                        .chainMesh = skin,
                                                        .breakEffect = AddShards(root, ColorOf(element.chainColor))});
}

GridElement& BuildZipShooter(Node& root, const LevelElement& element) {
    BuildDyedBody(root, element);
    Node& bag = root.AddChild("bag");
    return AddElement<ZipShooter>(
        root, element,
        ZipShooter::Parts{.isUnzipped = element.isUnzipped, .coverObject = bag, .zipMesh = AddZipBag(bag)});
}

GridElement& BuildRainbowShooter(Node& root, const LevelElement& element) {
    // The body is not dyed, so it keeps the material that `BuildShooterBody` gives it.
    BuildShooterBody(root, element);
    return AddElement<RainbowShooter>(root, element, RainbowShooter::Parts{.rainbowLook = AddGlints(root).Self()});
}

GridElement& BuildWall(Node& root, const LevelElement& element) {
    // A rim wall has neither a collider nor a picture of its own here; it only takes its place in
    // the grid.
    if (!element.isRim) {
        AddCellCollider(root);
        AddCard(root, {.picture = "board/wall", .at = {0, 0.01f}}).Order = DrawOrder::BOARD_MARKS;
    }
    return AddElement<WallElement>(root, element);
}

GridElement& BuildTunnel(Node& root, const LevelElement& element) {
    AddCellCollider(root);
    // The collider, the counter and the queued shooters belong to the root, so turning the model
    // leaves them where they are. The poof belongs to the model and turns with it.
    Node& model = root.AddChild("model");
    auto& border = model.Add<Skin>();
    border.Cover(AddTunnelModel(model));

    auto& tunnel = AddElement<Tunel>(
        root, element,
        Tunel::Parts{
            .model = model,
            .counterText = AddCounter(root, TunnelCounterPosition(element.direction), SMALL_COUNTER_SIZE),
            .border = border,
            .spawnEffect = AddPoof(model, WHITE),
        });
    // The direction and the queue are set after the component has been added, so its constructor
    // does not have them yet.
    tunnel.Direction = element.direction;
    for (const Configs::COLOR color : element.queue) {
        Node& queued = root.AddChild("Queued");
        // Switched off before anything is added, so the waiting shooter is put together on an
        // inactive node.
        queued.SetActive(false);
        BuildNormalShooter(queued, {.cell = element.cell, .color = color});
        // The builder returns the base type, so the shooter is fetched from the node by its own
        // type. The list keeps the order of the level's queue.
        tunnel.Shooters.emplace_back(queued.Get<NormalShooter>());
    }
    return tunnel;
}

GridElement& BuildUnBoxShooter(Node& root, const LevelElement& element) {
    // Equal to the number of boards that `AddCrate` returns, so the first stage still has one
    // board and the last has all of them.
    constexpr std::size_t STAGES = 4;

    BuildDyedBody(root, element);
    UnBoxShooter::Parts parts{.freezeCount = element.count};
    for (std::size_t stage = 1; stage <= STAGES; ++stage) {
        Node& crate = root.AddChild("crate");
        const std::vector<Ref<Node>> boards = AddCrate(crate);
        // Hides the boards that have broken off by this stage, in the order of `AddCrate`. Stage 1
        // loses three and keeps the middle plank, stage 3 loses only the brace, and stage 4 is
        // whole.
        for (std::size_t gone = 0; gone < STAGES - stage; ++gone) boards[gone]->SetActive(false);
        // Only the whole crate shows at first. It is the last entry of `boxStates`, which runs
        // from the emptiest crate to the fullest.
        crate.SetActive(stage == STAGES);
        parts.boxStates.emplace_back(crate);
    }
    return AddElement<UnBoxShooter>(root, element, std::move(parts));
}

}  // namespace tindrel
