#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace tindrel {

class Mesh;

/// A mesh in the world. Each of its triangles takes its colour from one of two material slots; slot 0 is the
/// drawable's own material.
class Model final : public Drawable {
public:
    explicit Model(std::shared_ptr<const Mesh> mesh, const Material& first = {}, const Material& second = {})
        : Drawable(first), _mesh(std::move(mesh)), _second(second) {}

    using Drawable::SetMaterial;
    void SetMaterial(int slot, const Material& material);

    Bounds WorldBounds() const;

    void Draw(WorldView& view) const override;

private:
    std::shared_ptr<const Mesh> _mesh;
    Material _second;
};

}  // namespace tindrel
