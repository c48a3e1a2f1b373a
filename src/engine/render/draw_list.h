#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rgba.h"

namespace tindrel {

/// A picture, a glyph or a ball. The layout is that of the quad shader's attributes.
struct Quad {
    enum class Kind { PICTURE, SHADED_PICTURE, GLYPH, BALL };

    Vec2 center;
    Kind kind;
    Vec2 halfWidth;  ///< Pixels from the centre to the middle of the right side.
    Vec2 halfHeight;
    Area source;  ///< In the atlas, from 0 to 1.
    Rgba color;
    Vec2 detail;  ///< A glyph's coverage is x * field + y. A ball has gloss x and a rim of y pixels.
    Area clip;
};

/// A corner of a plainly coloured triangle. The layout is that of the triangle shader's attributes.
struct FlatVertex {
    Vec2 position;
    float edge;  ///< The triangle fades out over the last pixel before this reaches -1 or 1.
    Rgba color;  ///< Premultiplied.
};

/// One frame's shapes, in screen pixels, gathered into few draw calls. The picture is as if each shape were painted
/// over all before it, but a shape joins the earliest pass of its kind that nothing under it comes after.
class DrawList {
public:
    /// Draws its triangles, then its quads.
    struct Pass {
        std::vector<FlatVertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<Quad> quads;
    };

    void Reset(glm::ivec2 screenSize);

    /// Whether any of it lies within its clip.
    static bool Shows(const Quad& quad);

    void Add(const Quad& quad);
    void Add(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices);

    /// Some may be empty.
    std::span<const Pass> Passes() const { return _passes; }

private:
    /// Each pass is two steps: an even one for its triangles and an odd one for its quads.
    using Step = std::uint16_t;

    /// The pass for a shape that covers those pixels; null when they are off the screen.
    Pass* Claim(const Area& pixels, Step parity);

    std::vector<Pass> _passes;
    Vec2 _screenSize{};
    glm::ivec2 _tiles{};
    std::vector<Step> _lastStepOfTile;
};

}  // namespace tindrel
