#pragma once

#include "gameplay/board/shooter_element.h"

namespace tindrel {

/// A plain shooter. It sleeps until it has a way out and no lock holds it.
class NormalShooter final : public ShooterElement {
public:
    NormalShooter() : ShooterElement(ElementKind::NORMAL) {}

    bool CanSelected() const override { return true; }

private:
    void OnEnable() override { StopIdle(); }
    void OnStart() override;
    void HandleShooterSelected(GridElement* element) override;
};

}  // namespace tindrel
