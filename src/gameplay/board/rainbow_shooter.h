#pragma once

#include "gameplay/board/shooter_element.h"

namespace tindrel {

/// A shooter that keeps the look it was built with until it is chosen, and only then takes its colour.
class RainbowShooter final : public ShooterElement {
public:
    struct Parts {
        Ref<Node> rainbowLook;  ///< Whatever is many-coloured beyond its skin; hidden when it is chosen. May be empty.
    };

    explicit RainbowShooter(Parts parts) : ShooterElement(ElementKind::RAINBOW), _parts(std::move(parts)) {}

    bool CanSelected() const override { return true; }

private:
    void OnEnable() override { StopIdle(); }
    void OnStart() override;
    void HandleShooterSelected(GridElement* element) override;

    Parts _parts;
};

}  // namespace tindrel
