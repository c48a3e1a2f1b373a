#pragma once

#include <vector>

#include "gameplay/board/shooter_element.h"

namespace tindrel {

/// A box that shows one stage at a time and counts selections down. It gives its shooter neither colour nor look, and
/// no level uses it.
class UnBoxShooter final : public ShooterElement {
public:
    struct Parts {
        int freezeCount = 4;
        std::vector<Ref<Node>> boxStates;  ///< From open to whole.
    };

    explicit UnBoxShooter(Parts parts) : ShooterElement(ElementKind::BOX), _parts(std::move(parts)) {}

    bool CanSelected() const override { return _currentFreezeCount <= 0; }

private:
    void OnStart() override;
    void HandleShooterSelected(GridElement* element) override;

    void ChangeBoxState();

    Parts _parts;
    int _currentFreezeCount = 0;
};

}  // namespace tindrel
