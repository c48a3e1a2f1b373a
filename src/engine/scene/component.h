#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace tindrel {

class Node;

/// For a component that has a step every frame: derive from this as well.
class PerFrame {
public:
    /// Runs once a frame while the component is enabled, from the frame in which it starts.
    virtual void OnUpdate() = 0;

protected:
    ~PerFrame() = default;
};

/// A piece of behaviour on a node, which owns it.
///
/// The constructor only takes the wiring: `Self` is not yet known there. The life then runs
///  - OnCreate: once, when the node is first active, even if the component is disabled. The whole template has been
///    built by then, and all of it is created before any of it is enabled.
///  - OnEnable and OnDisable: whenever `IsActiveAndEnabled` changes.
///  - OnStart: once, while enabled, before the first per-frame step.
///  - OnDestroy: once, after OnDisable, if it was created.
class Component : public Referable {
public:
    /// The node that this component sits on.
    Node& Self() const { return *_node; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _live; }

    /// Runs the routine up to its first wait. It goes on while the component is disabled, and stops when the node is
    /// deactivated or destroyed. On an inactive node it does not run at all.
    RoutineRef Run(Routine routine);

    /// A routine that only waits and then calls.
    RoutineRef After(Wait wait, Callback action);

    void StopAllRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The application gained or lost focus. Heard while enabled.
    virtual void OnFocus(bool /*hasFocus*/) {}

    /// The component was put on its node, which may be part of a template still being built.
    virtual void OnAttach() {}

    /// The node got another parent.
    virtual void OnReparent(bool /*keptWorldPose*/) {}

private:
    friend class Node;
    friend class World;

    using Referable::Expire;

    void CreateIfDue();

    /// Makes the enable or disable call that the flags ask for, if any.
    void Settle();

    Node* _node = nullptr;
    PerFrame* _perFrame = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _scheduled = false;  ///< On the world's list of starts, or of per-frame steps.
    bool _hasRoutines = false;
};

}  // namespace tindrel
