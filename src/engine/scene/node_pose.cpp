/*
 * Sets local poses and derives world poses from them on demand. A setter marks the node and those
 * below it as stale; the next read recomputes the pose from the parent's, which is brought up to
 * date first. The way back from world to local is cached apart and made on its own request.
 */
#include "engine/scene/node.h"

namespace tindrel {

Node& Node::SetLocalPosition(const Vec3& position) {
    _position = position;
    MarkStale();
    return *this;
}

Node& Node::SetLocalRotation(const Quat& rotation) {
    _rotation = rotation;
    MarkStale();
    return *this;
}

Node& Node::SetLocalScale(const Vec3& scale) {
    _scale = scale;
    MarkStale();
    return *this;
}

const Quat& Node::Rotation() const {
    if (_stale) ComputeWorldPose();
    return _worldRotation;
}

Vec3 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Node::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Node::SetPose(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Node::ToLocal(const Vec3& worldPoint) const {
    return FromWorld() * Vec4(worldPoint, 1);
}

const Mat4& Node::FromWorld() const {
    // Must come before the check below: recomputing the pose is what clears `_knowsFromWorld`,
    // which MarkStale leaves alone.
    if (_stale) ComputeWorldPose();
    if (_knowsFromWorld) return _fromWorld;

    // Undoes the position, then the rotation, then the scale, below what the parent undoes.
    Vec3 shrink;
    for (int axis = 0; axis < 3; ++axis) shrink[axis] = _scale[axis] == 0 ? 0 : 1 / _scale[axis];
    const glm::mat3 unturn = glm::transpose(glm::mat3_cast(_rotation));
    Mat4 own(Vec4(unturn[0] * shrink, 0), Vec4(unturn[1] * shrink, 0), Vec4(unturn[2] * shrink, 0), Vec4(0, 0, 0, 1));
    // At position x = 4 with scale 2 and no turn, `own` halves and then shifts by -2, so x = 10
    // becomes 3, and 3 * 2 + 4 = 10.
    own[3] = Vec4(-(glm::mat3(own) * _position), 1);
    _fromWorld = _parent ? own * _parent->FromWorld() : own;
    _knowsFromWorld = true;
    return _fromWorld;
}

void Node::MarkStale() {
    // A fresh node has fresh ancestors, since computing it computes them, so below a stale one all
    // is stale already.
    if (_stale) return;
    _stale = true;
    for (Node* child : _children) child->MarkStale();
}

void Node::ComputeWorldPose() const {
    const glm::mat3 axes = glm::mat3_cast(_rotation);
    _world =
        Mat4(Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0), Vec4(axes[2] * _scale.z, 0), Vec4(_position, 1));
    _worldRotation = _rotation;
    _knowsFromWorld = false;
    if (_parent) {
        _world = _parent->WorldMatrix() * _world;
        // Read directly, as WorldMatrix() has just refreshed the parent.
        _worldRotation = _parent->_worldRotation * _rotation;
    }
    _stale = false;
}

}  // namespace tindrel
