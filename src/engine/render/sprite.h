#pragma once

#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace tindrel {

/// A picture in the world, centred on its node. Its material's colour dyes it.
class Sprite final : public Drawable {
public:
    enum class Facing {
        CAMERA,  ///< Upright on screen. The node's world x and y scales stretch it, and `Roll` turns it.
        GROUND,  ///< In the node's xz plane, the picture's top towards -z and its right towards -x.
    };

    enum class Dye {
        MULTIPLY,  ///< White becomes the colour.
        SHADE,     ///< Middle grey becomes the colour, while black and white stay: one drawing serves all colours.
    };

    struct Look {
        Picture picture;
        Vec2 size{1};  ///< World units at scale 1. A nine-slice picture is not sliced.
        Facing facing = Facing::CAMERA;
        Dye dye = Dye::MULTIPLY;
    };

    explicit Sprite(Look shown, const Material& material = {}) : Drawable(material), look(std::move(shown)) {}

    Look look;
    float Roll = 0;  ///< Degrees anticlockwise.

    void Draw(WorldView& view) const override;
};

}  // namespace tindrel
