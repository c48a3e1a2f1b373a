#pragma once

#include "gameplay/board/shooter_element.h"

namespace tindrel {

/// A plain shooter. It sleeps until it has a way out and no lock holds it.
class NormalShooter final : public ShooterElement {
public:
    NormalShooter() : ShooterElement(ElementKind::NORMAL) {}

    bool CanSelected() const override { return true; }

    /// It has come out of a tunnel onto its cell: taps find it from now on, and it wakes if it can go.
    void Arrive();

private:
    void OnEnable() override { StopIdle(); }
    void OnStart() override;
    void HandleShooterSelected(GridElement* element) override;
};

}  // namespace tindrel
