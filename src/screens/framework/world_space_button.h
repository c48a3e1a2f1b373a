#pragma once

#include "engine/scene/component.h"

namespace tindrel {

/// Raises `OnClick` when the pointer goes down on the collider of its node.
class WorldSpaceButton final : public Component, public PerFrame {
public:
    Event<> OnClick;

private:
    void OnUpdate() override;
};

}  // namespace tindrel
