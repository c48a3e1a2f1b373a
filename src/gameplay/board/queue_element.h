#pragma once

#include "engine/scene/component.h"

namespace tindrel {

class ParticleEffect;
class ShooterController;

/// One slot of the deck. Its node is unturned and at `SCALE`; a shooter becomes its child.
class QueueElement final : public Component {
public:
    static constexpr float SCALE = 0.25f;

    struct Parts {
        Ref<ParticleEffect> hightlight;  ///< Runs until stopped. On a node of its own; may be empty.
    };

    explicit QueueElement(Parts parts) : _parts(std::move(parts)) {}

    /// What shows the slot. A shooter stands on the slot's own node, not on this one.
    Ref<Node> Holder;

    /// From the start of a shooter's jump until its release.
    bool IsHavedItem = false;

    /// Freeing the slot this way also hides its highlight.
    void SetIsHavedItem(bool isHaveItem);

    /// The shooter that holds the slot, or null. One that is still flying off it does not count.
    ShooterController* Shooter() const;

    /// Only while the slot is taken.
    void PlayHightlightVFX();
    void StopHightlight();

private:
    Parts _parts;
};

}  // namespace tindrel
