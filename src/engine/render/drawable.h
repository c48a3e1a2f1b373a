#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace tindrel {

class WorldView;

/// Something in the world that the cameras of its node's layer show.
///
/// There is no depth buffer. A camera draws from the lowest `Order` to the highest, and within one order from the
/// farthest to the nearest, so every edge blends smoothly.
class Drawable : public Component, public Roster<Drawable> {
public:
    int Order = 0;

    /// World units by which it counts as nearer than its node: keeps a face in front of its head.
    float Bias = 0;

    const Material& GetMaterial() const { return _material; }
    void SetMaterial(const Material& material) { _material = material; }

    virtual void Draw(WorldView& view) const = 0;

protected:
    explicit Drawable(const Material& material = {}) : _material(material) {}

    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

private:
    Material _material;
};

}  // namespace tindrel
