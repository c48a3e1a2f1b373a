#pragma once

#include <vector>

#include "gameplay/board/shooter_element.h"

namespace tindrel {

class WorldLabel;

/// A shooter in a box, which falls apart as other shooters are selected. It is never in a pair, and has no key or lock.
class BlockShooter final : public ShooterElement {
public:
    struct Parts {
        int freezeCount = 5;
        Ref<Node> coverObject;               ///< The whole box.
        Ref<WorldLabel> remainText;          ///< On a node of its own.
        std::vector<Ref<Node>> boxStates;    ///< Four pieces of the box. They go in this order.
        Ref<ParticleEffect> breakEffect;     ///< A piece goes. Outside the cover; may be empty.
        Ref<ParticleEffect> completeEffect;  ///< The box opens. Likewise.
    };

    explicit BlockShooter(Parts parts)
        : ShooterElement(ElementKind::BOX), _parts(std::move(parts)), _currentFreezeCount(_parts.freezeCount) {}

    bool CanSelected() const override { return _currentFreezeCount <= 0; }

    void WrongShake() { Shake(*_parts.coverObject); }
    /// Still boxed, it only shakes.
    void ShowRefusal() override;

private:
    void OnCreate() override;
    void HandleShooterSelected(GridElement* element) override;

    void ChangeBoxState();
    void UnlockEffect();
    void PlayBreak() const;

    Parts _parts;
    int _currentFreezeCount;
    int _currentStateIndex = 0;
};

}  // namespace tindrel
