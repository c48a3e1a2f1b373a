#pragma once

/// The kinds of tween; see tween.h for what they have in common. Those of a node have the node as their target.

#include <functional>

#include "engine/core/math.h"
#include "engine/tween/sequence.h"
#include "engine/tween/value_tween.h"

namespace tindrel {

class Node;

enum class Axis { X, Y, Z };

namespace Tweens {

/// Any value. The two functions may use the target, which they never outlive.
template <class T>
ValueTween<T>& Value(const Referable& target, typename ValueTween<T>::Getter get, typename ValueTween<T>::Setter set,
                     const T& to, float duration) {
    return Tweener::Get().Start<ValueTween<T>>(target, std::move(get), std::move(set), to, duration);
}

/// Calls `show` with the eased progress from 0 to 1.
Tween& Progress(const Referable& target, float duration, std::function<void(float)> show);

Sequence& NewSequence(const Referable& target);

ValueTween<Vec3>& Move(Node& node, const Vec3& to, float duration);
ValueTween<float>& Move(Node& node, Axis axis, float to, float duration);
ValueTween<Vec3>& MoveLocal(Node& node, const Vec3& to, float duration);
ValueTween<float>& MoveLocal(Node& node, Axis axis, float to, float duration);

ValueTween<Vec3>& Scale(Node& node, const Vec3& to, float duration);
ValueTween<Vec3>& Scale(Node& node, float to, float duration);

/// By the shorter way.
ValueTween<Quat>& Rotate(Node& node, const Quat& to, float duration);
ValueTween<Quat>& RotateLocal(Node& node, const Quat& to, float duration);

/// Turns further about the node's own axes, by any angle.
Tween& Spin(Node& node, const Vec3& degrees, float duration);

/// Turns the node's +z towards a point of the world.
Tween& LookAt(Node& node, const Vec3& point, float duration);

/// A move with one arc on top, `height` above the straight line at its middle.
Tween& Jump(Node& node, const Vec3& to, float height, float duration);
Tween& JumpLocal(Node& node, const Vec3& to, float height, float duration);

/// Along a cubic Bezier curve through the world.
Tween& Path(Node& node, const Vec3& to, const Vec3& firstControl, const Vec3& secondControl, float duration);

/// Swings the scale out by `punch` and lets it settle. `vibrato` is swings a second; `elasticity`, from 0 to 1, is how
/// far they go the other way.
Tween& PunchScale(Node& node, const Vec3& punch, float duration, int vibrato, float elasticity);

/// Shakes the position by up to `strength`, fading out. `vibrato` is shakes a second; `randomness` is how many degrees
/// each may stray from the opposite of the one before.
Tween& Shake(Node& node, const Vec3& strength, float duration, int vibrato, float randomness);

/// Both act on the tweens whose target or id is that object, also from inside a callback.
void Kill(const Referable* targetOrId);
void Complete(const Referable* targetOrId);

}  // namespace Tweens
}  // namespace tindrel
