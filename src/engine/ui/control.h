#pragma once

#include <string>

#include "engine/ui/rect.h"

namespace tindrel {

/// A widget that answers the pointer over its rectangle or over any of its children's that take it. `Ui` calls it.
class Control : public Widget {
public:
    /// What it does, as "Class.Operation": how scripts and tests find it.
    std::string Name;

    bool Interactable = true;

    /// Enabled and interactable, and so is every group above it.
    bool IsUsable() const;

    virtual void OnPointerDown() {}

    /// Follows every OnPointerDown, wherever the pointer is by then, unless the control is gone.
    virtual void OnPointerUp() {}

    /// The pointer slid off, or began to drag a scroll view, while it was down. No click follows.
    virtual void OnPointerExit() {}

    /// After OnPointerUp, when the pointer never left.
    virtual void OnPointerClick() {}

protected:
    void OnAttach() override;
};

/// For a component that lets the pointer through parts of its rectangle: derive from this as well.
class PointerFilter {
public:
    /// True when the rectangle takes a pointer at that pixel.
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;

protected:
    ~PointerFilter() = default;
};

}  // namespace tindrel
