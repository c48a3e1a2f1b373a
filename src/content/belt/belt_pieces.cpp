/*
 * Fills bare scene nodes with the components of the belt's moving pieces. What is seen or sensed
 * is added first, because the gameplay component added last gets references to it through its
 * `Parts`; that component is what the caller gets back. The arrow is a mere picture, so its
 * builder returns nothing.
 */
#include "content/belt/belt_pieces.h"

#include "content/draw_order.h"
#include "content/palette.h"
#include "data/level_file.h"
#include "engine/physics/trigger.h"
#include "engine/render/ball.h"
#include "engine/render/sprite.h"
#include "engine/render/world_label.h"
#include "engine/render/world_view.h"
#include "engine/scene/node.h"
#include "gameplay/belt/block.h"
#include "gameplay/belt/block_row_controller.h"
#include "gameplay/belt/block_row_group.h"
#include "gameplay/shooter/bullet.h"

namespace tindrel {
namespace {

// Less than the diameter, so neighbouring blocks overlap by 0.008.
constexpr float BLOCK_SPACING = 0.052f;
constexpr float BLOCK_DIAMETER = 0.06f;
/// The row is centred on this slot, which for an odd number of them is the one in the middle.
constexpr int MIDDLE_SLOT = LevelFile::BLOCKS_PER_ROW / 2;

constexpr TextStyle QUESTION_MARK{.size = 0.19f, .outline = Palette::OUTLINE, .drop = 0.06f};

/// A ball that draws a fading tail out behind it.
class Comet final : public Drawable {
public:
    void Draw(WorldView& view) const override {
        constexpr float DIAMETER = 1.1f;
        constexpr int TAIL_BALLS = 3;
        constexpr float TAIL_STEP = 0.55f;

        // Only the x scale is read, so the node is expected to be scaled evenly.
        const float diameter = DIAMETER * Self().WorldScale().x;
        // Runs from the farthest ball to the nearest, with the head last, so that each is drawn
        // over the fainter ones behind it. The farthest has `left` = 1 - 3/5 = 0.4 and an alpha of
        // 0.16; the nearest has 0.8 and 0.64.
        for (int i = TAIL_BALLS; i > 0; --i) {
            const auto back = static_cast<float>(i);
            const float left = 1 - back / (TAIL_BALLS + 2);
            view.DrawBall(Self().ToWorld(FORWARD * (-back * TAIL_STEP)), diameter * left,
                          {.color = GetMaterial().color.WithAlpha(left * left)});
        }
        view.DrawBall(Self().Position(), diameter, GetMaterial());
    }
};

}  // namespace

Block& BuildBlock(Node& root) {
    Ball& ball = root.Add<Ball>(BLOCK_DIAMETER);
    ball.Order = DrawOrder::BLOCKS;
    ball.Outline = 0.002f;
    return root.Add<Block>(Block::Parts{.mesh = ball});
}

BlockRowController& BuildBlockRow(Node& root) {
    BlockRowController::Parts parts{.sensor = root.Add<TriggerSensor>()};
    parts.listPos.reserve(LevelFile::BLOCKS_PER_ROW);
    for (int slot = 0; slot < LevelFile::BLOCKS_PER_ROW; ++slot) {
        // Signed, so that slots before the middle get a negative offset. In a row of five, slot 0
        // is at -2 * 0.052 = -0.104 and slot 2 at 0.
        const auto fromMiddle = static_cast<float>(slot - MIDDLE_SLOT);
        parts.listPos.emplace_back(root.AddChild().SetLocalPosition(RIGHT * (fromMiddle * BLOCK_SPACING)));
    }
    return root.Add<BlockRowController>(std::move(parts));
}

BlockRowGroup& BuildBlockRowGroup(Node& root) {
    Node& marker = root.AddChild("Marker").SetLocalPosition(UP * 0.02f);
    marker.Add<WorldLabel>(QUESTION_MARK, "?").Order = DrawOrder::BLOCK_MARKERS;
    // The group gets the marker's node and not the label, so it can handle the mark as a whole.
    return root.Add<BlockRowGroup>(BlockRowGroup::Parts{.canvas = marker});
}

Bullet& BuildBullet(Node& root) {
    Comet& comet = root.Add<Comet>();
    comet.Order = DrawOrder::BLOCK_MARKERS;
    return root.Add<Bullet>(Bullet::Parts{.mesh = comet});
}

void BuildArrow(Node& root, Rgba color) {
    const Sprite::Look chevrons{.picture = "belt/arrow", .size = {0.14f, 0.16f}, .facing = Sprite::Facing::GROUND};
    root.Add<Sprite>(chevrons, Material{color}).Order = DrawOrder::BELT_MARKS;
}

}  // namespace tindrel
