#pragma once

#include "engine/render/drawable.h"

namespace tindrel {

class Node;
class ShooterController;

/// A shooter's figure: flat pictures, dyed by its material and posed only when it is drawn.
///
/// It stands on its node and always shows its face. The node's turn about y swings the barrel round and makes it
/// glance aside, a turn about x makes it nod and one about z lean; the x and y scales squash it. Until it is given a
/// material it wears all the colours of the rainbow.
class Piglet final : public Drawable {
public:
    /// From standing at 0 to lying flat, with its eyes shut, at 1.
    float Sleep = 0;

    /// At 1 the eyes do the opposite of `Sleep`: a blink when it is awake, a peek when it is not.
    float Blink = 0;

    /// At 1 the ears are flung out sideways.
    float Flap = 0;

    /// While this node is on, it has no face.
    Ref<Node> Mask;

    /// Once this stands in the deck, the barrel is run out.
    Ref<ShooterController> Shooter;

    void Draw(WorldView& view) const override;
};

}  // namespace tindrel
