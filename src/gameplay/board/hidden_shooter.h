#pragma once

#include "gameplay/board/shooter_element.h"

namespace tindrel {

class Skin;

/// A shooter whose colour shows once a neighbour has been selected. In row 0 it shows from the start.
class HiddenShooter final : public ShooterElement {
public:
    struct Parts {
        Ref<Skin> mesh;                    ///< The shooter's own skin.
        Ref<ParticleEffect> hiddenEffect;  ///< On a node of its own. May be empty.
        Ref<Node> txtHidden;               ///< The question mark.
    };

    explicit HiddenShooter(Parts parts) : ShooterElement(ElementKind::HIDDEN), _parts(std::move(parts)) {}

    bool IsHidden = true;

    bool CanSelected() const override { return !IsHidden; }

    void OnUnlock(bool canMoveOut);
    void TurnOffHidden();

private:
    void OnStart() override;
    void HandleShooterSelected(GridElement* element) override;

    Parts _parts;
};

}  // namespace tindrel
