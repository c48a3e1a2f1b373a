#pragma once

#include "gameplay/board/shooter_element.h"

namespace tindrel {

class Skin;

/// A chained shooter, freed when a shooter of the chain's colour is selected.
class ChainShooter final : public ShooterElement {
public:
    struct Parts {
        Configs::COLOR chainColor = Configs::COLOR::YELLOW;
        Ref<Skin> chainMesh;  ///< Takes the chain's colour. Its node holds the whole chain, and is hidden with it.
        Ref<ParticleEffect> breakEffect;  ///< The chain bursts. Outside the chain; may be empty.
    };

    explicit ChainShooter(Parts parts) : ShooterElement(ElementKind::CHAIN), _parts(std::move(parts)) {}

    bool CanSelected() const override { return !_isChained; }

private:
    void OnStart() override;
    void HandleShooterSelected(GridElement* element) override;

    Parts _parts;
    bool _isChained = true;
};

}  // namespace tindrel
