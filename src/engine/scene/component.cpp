/*
 * Turns changes of the enabled flag and of the node's activity into creation, enable and disable
 * calls, and ties routines to the node being active.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace tindrel {
namespace {

Routine WaitThenCall(Wait wait, Callback action) {
    co_await wait;
    action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Settle();
}

RoutineRef Component::Run(Routine routine) {
    if (!_node->IsActive()) return nullptr;
    _hasRoutines = true;
    return Routines::Get().Start(*this, std::move(routine));
}

RoutineRef Component::After(Wait wait, Callback action) {
    return Run(WaitThenCall(wait, std::move(action)));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) Routines::Get().StopAllOf(*this);
}

void Component::CreateIfDue() {
    if (_created || !_node->IsActive()) return;
    _created = true;
    OnCreate();
}

void Component::Settle() {
    // Comes before the early return, as a disabled component may have routines while `_live` is
    // already false.
    if (!_node->IsActive()) StopAllRoutines();

    const bool live = _created && _enabled && _node->IsActive();
    if (live == _live) return;
    // Stored before the calls, so that a SetEnabled(false) inside OnEnable finds `_live` true and
    // makes the matching OnDisable.
    _live = live;
    if (live) {
        World::Get().Schedule(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace tindrel
