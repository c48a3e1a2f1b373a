#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace tindrel {

/// A box in its node's space that rays hit while it is enabled. It is on its node's layer.
class BoxCollider final : public Component, public Roster<BoxCollider> {
public:
    explicit BoxCollider(const Vec3& size = Vec3(1), const Vec3& center = Vec3(0)) : Size(size), Center(center) {}

    Vec3 Size;
    Vec3 Center;

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

}  // namespace tindrel
