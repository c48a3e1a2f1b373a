#pragma once

/// Meshes are layers of flat shapes, each painted over those added before it: build from the ground up, and from the
/// far side (-z) to the near. Their edges fade over the last pixel, which keeps them smooth without multisampling; so
/// let neighbouring shapes overlap, since two edges that only meet leave a hairline.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace tindrel {

/// How a part of a mesh takes its colour from the model's materials.
struct Paint {
    int slot = 0;
    float shade = 0;  ///< Down to -1 it darkens to the colour of shadows; up to 1 it lightens to white.
    float alpha = 1;
};

/// A rectangle with round corners, seen from above: each `Vec2` is an (x, z). The largest radius makes a disc of it.
struct RoundedRect {
    Vec2 center{};
    Vec2 size{1};
    float radius = 0;

    /// With every side moved out by `margin`, or in when it is negative.
    RoundedRect Grown(float margin) const;

    /// Anticlockwise seen from above, so that the right of the path is outside. Always the same number of points.
    std::vector<Vec3> Outline(float y) const;
};

/// One strip of a profile that is swept along a path. Each `Vec2` is (to the right of the path, above it).
struct Stripe {
    Vec2 from{};
    Vec2 to{};
    Paint paint;
    std::optional<Paint> paintTo;  ///< To shade across the strip, as a soft shadow does.
    bool smoothFrom = true;        ///< Strips whose common edge is not smoothed join without a hairline.
    bool smoothTo = true;
};

class MeshBuilder;

/// Triangles that any number of models can share. The recipe runs when they are first needed, so a game without a
/// window never pays for them.
class Mesh {
public:
    using Recipe = std::function<void(MeshBuilder&)>;

    struct Vertex {
        Vec3 position;
        float edge;  ///< The shape ends, smoothly, where this reaches -1 or 1.
        Paint paint;
    };

    struct Geometry {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    explicit Mesh(Recipe recipe) : _recipe(std::move(recipe)) {}

    const Geometry& Triangles() const;

private:
    mutable Recipe _recipe;
    mutable Geometry _geometry;
};

inline std::shared_ptr<const Mesh> MakeMesh(Mesh::Recipe recipe) {
    return std::make_shared<const Mesh>(std::move(recipe));
}

class MeshBuilder {
public:
    enum class Path { OPEN, CLOSED };

    explicit MeshBuilder(Mesh::Geometry& geometry) : _geometry(geometry) {}

    /// A filled outline, all of which can be seen from its middle.
    void AddShape(std::span<const Vec3> outline, const Paint& paint);

    /// Flat, at height `y`.
    void AddPlate(const RoundedRect& rect, float y, const Paint& paint);

    /// A plate that fades away over `blur` on either side of its outline.
    void AddShadow(const RoundedRect& rect, float y, float blur, const Paint& paint);

    /// The stripes one over the other, each along the whole path. Along a `RoundedRect::Outline` this makes a frame.
    void AddSweep(std::span<const Vec3> path, Path kind, std::span<const Stripe> profile);

private:
    std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(_geometry.vertices.size()); }
    void AddFan(std::span<const Vec3> outline, float edge, const Paint& paint);

    /// Joins the vertices from `first` on, which come in pairs.
    void JoinPairs(std::uint32_t first, Path kind);

    Mesh::Geometry& _geometry;
};

}  // namespace tindrel
