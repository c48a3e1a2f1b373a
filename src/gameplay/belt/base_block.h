#pragma once

#include "engine/scene/component.h"

namespace tindrel {

/// The level's base piece, which slides in and out with the board. The `Skin` on its node, or else the `Drawable`
/// there, gets the theme's material.
class BaseBlock final : public Component {
private:
    void OnCreate() override;
};

}  // namespace tindrel
