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
    Vec3 point = (_parent ? _parent->ToLocal(worldPoint) : worldPoint) - _position;
    if (_rotation != NO_ROTATION) point = glm::conjugate(_rotation) * point;
    if (_scale == Vec3(1)) return point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = _scale[axis] == 0 ? 0 : point[axis] / _scale[axis];
    return point;
}

void Node::MarkStale() {
    if (_stale) return;
    _stale = true;
    for (Node* child : _children) child->MarkStale();
}

void Node::ComputeWorldPose() const {
    const glm::mat3 axes = glm::mat3_cast(_rotation);
    _world =
        Mat4(Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0), Vec4(axes[2] * _scale.z, 0), Vec4(_position, 1));
    _worldRotation = _rotation;
    if (_parent) {
        _world = _parent->WorldMatrix() * _world;
        _worldRotation = _parent->_worldRotation * _rotation;
    }
    _stale = false;
}

}  // namespace tindrel
