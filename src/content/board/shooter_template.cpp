#include "content/board/shooter_template.h"

#include <array>

#include "content/board/board_art.h"
#include "content/board/board_layout.h"
#include "content/board/piglet.h"
#include "content/board/shooter_clips.h"
#include "content/draw_order.h"
#include "engine/animation/animator.h"
#include "engine/animation/morph.h"
#include "engine/physics/box_collider.h"
#include "engine/render/skin.h"
#include "engine/render/world_label.h"
#include "engine/render/world_view.h"
#include "engine/scene/node.h"
#include "gameplay/flow/level_names.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {
namespace {

const Picture SHADOW = "board/shadow";
constexpr Vec2 SHADOW_OFFSET{0, -0.062f};
constexpr float SHADOW_SHRINK = 0.7f;  // For each unit of height.

/// Stays on the ground however high its node jumps.
class GroundShadow final : public Drawable {
public:
    void Draw(WorldView& view) const override {
        const Vec3 position = Self().Position();
        const float scale = Self().WorldScale().x;
        const float spread = scale * Clamp01(1 - std::abs(position.y) * SHADOW_SHRINK);
        const Vec3 ground = Vec3(position.x, 0, position.z) + OnScreen(SHADOW_OFFSET * scale);
        view.DrawSprite(ground, WorldSize(SHADOW) * spread, 0, SHADOW, GetMaterial());
    }
};

/// Neighbours differ, so that they do not blink and look round in step.
float IdleSpeed(Cell cell) {
    constexpr std::array SPEEDS{0.8f, 1.03f, 0.87f, 1.12f, 0.94f, 0.74f, 1.19f};
    return SPEEDS[static_cast<std::size_t>(cell.row * 3 + cell.column) % SPEEDS.size()];
}

/// A morph on `node` whose weight is that part of the piglet's pose.
Morph& AddPoseMorph(Node& node, Piglet& piglet, float Piglet::*part) {
    return node.Add<Morph>().Drive([figure = Ref<Piglet>(piglet), part](float weight) {
        if (Piglet* shown = figure) shown->*part = weight;
    });
}

}  // namespace

ShooterBody BuildShooterBody(Node& root, const LevelElement& element) {
    AddCellCollider(root);
    root.Add<GroundShadow>().Order = DrawOrder::SHADOWS;

    Node& model = root.AddChild("model");
    Node& mesh = model.AddChild("mesh");
    Node& figure = mesh.AddChild("figure");
    auto& piglet = figure.Add<Piglet>();
    AddPoseMorph(figure.AddChild("eyes"), piglet, &Piglet::Blink);
    AddPoseMorph(figure.AddChild("ears"), piglet, &Piglet::Flap);

    Morph& sleep = AddPoseMorph(mesh, piglet, &Piglet::Sleep);
    sleep.SetWeight(Morph::FULL);
    auto& skin = mesh.Add<Skin>();
    skin.Cover(piglet);

    auto& animator = mesh.Add<Animator>(ShooterClips());
    animator.SetSpeed(ClipNames::IDLE_DECK, IdleSpeed(element.cell));

    WorldLabel& count = AddCounter(root, {0, -0.122f}, 0.1f);
    count.Self().SetActive(false);

    auto& controller = root.Add<ShooterController>(ShooterController::Parts{
        .model = model,
        .skin = skin,
        .morph = sleep,
        .anim = animator,
        .pointShot = model.AddChild("muzzle").SetLocalPosition({0, 0.1f, -0.19f}),
        .countText = count,
        .color = element.color,
    });
    piglet.Shooter = controller;
    return {skin, piglet};
}

void AddCellCollider(Node& root) {
    // Flat, so that no cell hides a part of the one behind it, and as high as the middle of what stands there.
    root.Add<BoxCollider>(Vec3(CELL_SIZE.x, 0.01f, CELL_SIZE.y), Vec3(0, 0.05f, 0));
}

}  // namespace tindrel
