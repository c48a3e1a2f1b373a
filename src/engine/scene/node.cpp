/*
 * Keeps the scene tree together: who owns whom, which nodes are active, and in what order
 * components hear of it. Switching, reparenting and destroying go through RefreshActivity, which
 * collects the components whose node changed and then makes their calls. Destruction first makes
 * the tree inactive, then runs the destruction steps, then expires the handles and passes the node
 * to the world's graveyard.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace tindrel {

// Joins the parent's list at once, so the parent owns the node from here on, and takes over its
// activity, so no refresh is needed.
Node::Node(std::string name, Node* parent) : Name(std::move(name)), _parent(parent) {
    if (!parent) return;
    Layer = parent->Layer;
    _active = parent->_active;
    parent->_children.push_back(this);
}

Node::~Node() {
    for (Node* child : _children) delete child;
}

void Node::SetParent(Node* parent, Keep keep) {
    if (!parent) parent = &World::Get().SceneRoot();
    if (parent == _parent || _dying || !IsAlive()) return;
    if (!parent->IsAlive() || parent->IsWithin(*this)) throw std::logic_error("\"" + Name + "\" cannot go there");

    if (keep == Keep::WORLD_POSE) {
        // Reads the pose under the old parent, so it must precede Detach. The fields are written
        // without MarkStale, so Rotation() still returns the cached world rotation after
        // `_position` has changed. A world scale of 6 under a parent scaled by 3 becomes 6 / 3 =
        // 2; where the parent's is 0, the local scale stays.
        const Vec3 parentScale = parent->WorldScale();
        const Vec3 worldScale = WorldScale();
        _position = parent->ToLocal(Position());
        _rotation = glm::conjugate(parent->Rotation()) * Rotation();
        for (int axis = 0; axis < 3; ++axis) {
            if (parentScale[axis] != 0) _scale[axis] = worldScale[axis] / parentScale[axis];
        }
    }
    Detach();
    _parent = parent;
    parent->_children.push_back(this);
    MarkStale();
    for (const auto& component : _components) component->OnReparent(keep == Keep::WORLD_POSE);
    // `_active` still tells the state under the old parent, so moving between two active parents
    // makes no enable or disable calls.
    RefreshActivity();
}

Node& Node::AddChild(std::string name) {
    return *new Node(std::move(name), this);
}

Node* Node::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    for (Node* child : _children) {
        if (child->Name == path.substr(0, slash))
            return slash == path.npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Node::MoveToFirstSibling() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const auto self = std::ranges::find(siblings, this);
    std::rotate(siblings.begin(), self, self + 1);
}

void Node::MoveToLastSibling() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const auto self = std::ranges::find(siblings, this);
    std::rotate(self, self + 1, siblings.end());
}

void Node::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

void Node::Destroy() {
    World::Get()._doomed.emplace_back(this);
}

void Node::DestroyNow() {
    if (_dying || !IsAlive()) return;
    _dying = true;
    RefreshActivity();

    // Clearing `_created` limits OnDestroy to one call, also when a step destroys an ancestor
    // whose own pass meets the same components.
    for (Component* component : GetAllInChildren<Component>(Search::ALL)) {
        // An earlier destruction step may have moved it to safety.
        if (!component->Self().IsWithin(*this) || !std::exchange(component->_created, false)) continue;
        component->_enabled = false;
        component->StopAllRoutines();
        // Destruction began inside another change of activity, whose calls have not all been made.
        if (std::exchange(component->_live, false)) component->OnDisable();
        component->OnDestroy();
    }

    // A destruction step may have destroyed an ancestor, which then took this node along.
    if (!IsAlive()) return;
    ForEachNode(Search::ALL, [](Node& node) {
        node.Expire();
        for (const auto& component : node._components) component->Expire();
    });
    Detach();
    World::Get()._graveyard.emplace_back(this);
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._node = this;
    added.OnAttach();
    added.CreateIfDue();
    added.Settle();
}

void Node::Detach() {
    if (_parent) std::erase(_parent->_children, this);
    _parent = nullptr;
}

void Node::RefreshActivity() {
    // The calls may change the tree again, so they run from a list. Nested changes stack theirs on top of it.
    std::vector<Component*>& affected = World::Get()._affected;
    const std::size_t first = affected.size();
    SpreadActivity(affected);
    const std::size_t end = affected.size();
    // By index, since nested calls may make the vector grow and move. With first = 3 and end = 5,
    // a nested change starts at 5 or later and cuts back to there, so entries 3 and 4 stay.
    for (std::size_t i = first; i < end; ++i) affected[i]->CreateIfDue();
    for (std::size_t i = first; i < end; ++i) affected[i]->Settle();
    affected.resize(first);
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_held && !_dying && (!_parent || _parent->_active);
    if (active == _active) return;
    _active = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (Node* child : _children) child->SpreadActivity(affected);
}

}  // namespace tindrel
