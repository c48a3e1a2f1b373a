/*
 * Holds the node tree under one top node and runs queues of work on it: posted actions, component
 * starts, updates and destruction. A component waits in _starting until RunStarts marks it as
 * started and hands it back to Schedule, which then puts it in _updating if it has per-frame
 * steps. Queue entries whose object has gone are skipped.
 */
#include "engine/scene/world.h"

#include <utility>

namespace tindrel {

World::World() : _top("World", nullptr), _lasting(&_top.AddChild("Lasting")), _scene(&_top.AddChild("Scene")) {}

World::~World() {
    Clear();
}

void World::KeepAcrossScenes(Node& node) {
    if (!node.IsWithin(*_lasting)) node.SetParent(_lasting);
}

void World::Post(const Referable* owner, Callback action) {
    _posted.push_back({owner, std::move(action)});
}

void World::ReplaceScene(const std::function<void(Node&)>& build) {
    _scene->DestroyNow();
    // _scene points at the new root before build runs, so nodes begun without a parent land in the
    // new scene.
    _scene = &BeginBuilding(&_top);
    build(*_scene);
    Wake(*_scene);
}

void World::Clear() {
    _scene->DestroyNow();
    _scene = &_top.AddChild("Scene");
    _scene->SetActive(false);
    _lasting->DestroyNow();
    _lasting = &_top.AddChild("Lasting");
    _posted.clear();
    Routines::Get().DropStopped();
}

std::size_t World::NodeCount() const {
    std::size_t count = 0;
    for (Node* root : {_lasting, _scene}) root->ForEachNode(Node::Search::ALL, [&count](const Node&) { ++count; });
    return count;
}

void World::RunPosted() {
    // The list is swapped out first, so an action that posts another adds to the next run and not
    // to the vector being walked.
    for (const Posted& posted : std::exchange(_posted, {})) {
        if (posted.owner) posted.action();
    }
}

void World::RunStarts() {
    // A start can enable more components, which then start in this same pass.
    for (std::size_t i = 0; i < _starting.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = _starting[i];
        if (!component) continue;
        // Cleared before the live check, so a component disabled while it waited can be queued
        // again when it is next enabled.
        component->_scheduled = false;
        if (!component->_live) continue;
        // Must be set before Schedule, which reads it to choose between the two queues.
        component->_started = true;
        Schedule(*component);
        component->OnStart();
    }
    _starting.clear();
}

void World::RunUpdates() {
    // By index and only up to here: an update can enable more components, which update from the next frame on.
    for (std::size_t i = 0, count = _updating.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = _updating[i];
        if (component && component->_live) component->_perFrame->OnUpdate();
    }
    // The flag follows the entry: a live component stays queued and flagged, while one that is no
    // longer live loses both, so that enabling it queues it again.
    std::erase_if(_updating, [](const Ref<Component>& component) {
        if (component) component->_scheduled = component->_live;
        return !component || !component->_live;
    });
}

void World::RunDestruction() {
    // Destroying a node can doom others, so the list is taken in batches until none is added.
    while (!_doomed.empty()) {
        for (const Ref<Node>& node : std::exchange(_doomed, {})) {
            if (node) node->DestroyNow();
        }
    }
    Routines::Get().DropStopped();
    _graveyard.clear();
}

void World::NotifyFocus(bool hasFocus) {
    for (Component* component : _top.GetAllInChildren<Component>()) {
        if (component->_live) component->OnFocus(hasFocus);
    }
}

Node& World::BeginBuilding(Node* parent) {
    Node& root = (parent ? parent : Get()._scene)->AddChild();
    root._held = true;
    root._active = false;
    return root;
}

void World::Wake(Node& built) {
    built._held = false;
    built.RefreshActivity();
}

void World::Schedule(Component& component) {
    // The flag keeps a component from being queued twice. A started one without per-frame steps
    // has nothing left to wait for.
    if (component._scheduled || (component._started && !component._perFrame)) return;
    component._scheduled = true;
    (component._started ? _updating : _starting).emplace_back(component);
}

}  // namespace tindrel
