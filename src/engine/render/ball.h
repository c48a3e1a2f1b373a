#pragma once

#include "engine/render/drawable.h"

namespace tindrel {

/// A shaded sphere, drawn as one quad. Its node's rotation and scale make an ellipsoid of it.
class Ball final : public Drawable {
public:
    explicit Ball(float diameter, const Material& material = {}) : Drawable(material), Diameter(diameter) {}

    float Diameter;

    /// The width, in world units, of a rim in a darker shade of its colour.
    float Outline = 0;

    void Draw(WorldView& view) const override;
};

}  // namespace tindrel
