#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rgba.h"

namespace tindrel {

// The three records below are laid out as their shaders' attributes are.

/// A piece of the atlas: a picture or a glyph.
struct Quad {
    Vec2 center;
    Vec2 contrast{1, 0};  ///< A texel counts as x * texel + y, which makes an edge of a glyph's distance field.
    Vec2 halfWidth;       ///< Pixels from the centre to the middle of the right side.
    Vec2 halfHeight;
    Area source;  ///< In the atlas, from 0 to 1.
    Rgba grey;    ///< What middle grey is dyed to, and the opacity. Black stays black.
    Vec3 white;   ///< What white is dyed to.
    Area clip;
};

/// An ellipse that is shaded as a ball.
struct BallQuad {
    Vec2 center;
    float gloss;
    float rim;   ///< Pixels.
    Vec2 xAxis;  ///< Pixels from the centre to the outline.
    Vec2 yAxis;
    Rgba color;
};

/// A corner of a plainly coloured triangle.
struct FlatVertex {
    Vec2 position;
    float edge;  ///< The triangle fades out over the last pixel before this reaches -1 or 1.
    Rgba color;  ///< Premultiplied.

    bool operator==(const FlatVertex&) const = default;
};

/// One frame's shapes, in screen pixels, gathered into few draw calls. The picture is as if each shape were painted
/// over all before it, but a shape joins the earliest pass of its kind that nothing under it comes after.
class DrawList {
public:
    /// Draws its triangles, then its balls, then its quads.
    struct Pass {
        std::vector<FlatVertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<BallQuad> balls;
        std::vector<Quad> quads;
    };

    /// Leaves only a backdrop, which shades from one colour at the bottom of the screen to another at its top.
    void Reset(glm::ivec2 screenSize, Rgba bottom, Rgba top);

    /// Whether any of it lies within its clip.
    static bool Shows(const Quad& quad);

    void Add(const Quad& quad);
    void Add(const BallQuad& ball);
    void Add(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices);

    const std::array<Rgba, 2>& Backdrop() const { return _backdrop; }

    /// At least one. Some may be empty.
    std::span<const Pass> Passes() const { return _passes; }

private:
    /// Counts through the passes, each of which has one step for every kind of shape.
    using Step = int;
    enum class Kind : Step { TRIANGLES, BALLS, QUADS };
    static constexpr Step KINDS = 3;

    /// The pass for a shape that covers those pixels; null when they are off the screen.
    Pass* Claim(const Area& pixels, Kind kind);

    std::array<Rgba, 2> _backdrop;
    std::vector<Pass> _passes{1};
    Vec2 _screenSize{};
    glm::ivec2 _tiles{};
    std::vector<Step> _lastStepOfTile;
};

}  // namespace tindrel
