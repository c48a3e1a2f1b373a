/*
 * Builds the deck as a centred row of slots, each a node with its gameplay component and a child
 * that carries its pictures.
 */
#include "content/board/deck_template.h"

#include "content/board/board_art.h"
#include "content/board/board_effects.h"
#include "content/draw_order.h"
#include "engine/animation/particle_effect.h"
#include "engine/scene/node.h"
#include "gameplay/board/queue_element.h"

namespace tindrel {
namespace {

constexpr Vec3 DECK_CENTER{0, 0, 0.35f};
constexpr float SLOT_SPACING = 0.35f;

}  // namespace

QueueElement& BuildDeckSlot(Node& root) {
    root.SetLocalScale(QueueElement::SCALE);
    // Cancels the scale of the root, so the slot's picture and glow keep their own size while
    // other children of the root take on the slot's scale.
    Node& look = root.AddChild("look").SetLocalScale(1 / QueueElement::SCALE);
    AddCard(look, {.picture = "board/slot"}).Order = DrawOrder::BOARD_MARKS;
    auto& slot = root.Add<QueueElement>(QueueElement::Parts{.hightlight = AddSlotHighlight(look)});
    slot.Holder = look;
    return slot;
}

std::vector<Ref<QueueElement>> BuildDeck(Node& holder, int slots) {
    holder.SetLocalPosition(DECK_CENTER);
    std::vector<Ref<QueueElement>> deck;
    for (int slot = 0; slot < slots; ++slot) {
        // Falls from left to right, because +x is the left of the screen. Four slots stand at
        // 0.525, 0.175, -0.175 and -0.525.
        const float fromMiddle = static_cast<float>(slots - 1) / 2 - static_cast<float>(slot);
        deck.emplace_back(BuildDeckSlot(holder.AddChild("Slot").SetLocalPosition({fromMiddle * SLOT_SPACING, 0, 0})));
    }
    return deck;
}

}  // namespace tindrel
