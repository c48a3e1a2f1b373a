#pragma once

#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace tindrel {

class Painter;

/// Something flat that is painted over the screen: the UI's canvases. Overlays and cameras draw together, from the
/// lowest `Order` to the highest, so a camera can show its layers above a UI mask.
class Overlay : public Component, public Roster<Overlay> {
public:
    explicit Overlay(int order) : Order(order) {}

    int Order;

    virtual void Paint(Painter& painter) = 0;

protected:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

}  // namespace tindrel
