/*
 * Makes the tweens that move, turn, scale and shake nodes, and starts them in the Tweener, which
 * owns them. Those that run to a given value are built by Value from a getter and a setter. Those
 * with a shape of their own go through Shaped, which notes a state when the tween begins and works
 * out each step from that note and the eased progress. The lambdas hold the node by reference,
 * which relies on the node also being the target: a tween whose target has gone no longer runs.
 */
#include "engine/tween/tweens.h"

#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace tindrel::Tweens {
namespace {

/// A tween that notes one value when it begins and shows whatever follows from that and the eased progress.
template <class Noted, class Note, class Apply>
class ShapedTween final : public Tween {
public:
    ShapedTween(const Referable& target, float duration, Note note, Apply apply)
        : Tween(target, duration), _note(std::move(note)), _apply(std::move(apply)) {}

private:
    void Begin() override { _start = _note(); }
    // Works from the noted value and not from the present one, so steps do not add up and a
    // further loop starts from the same place.
    void Show(float progress) override { _apply(_start, EasedAt(progress)); }

    Note _note;
    Apply _apply;
    Noted _start{};
};

// The noted type is whatever note returns. It must be default constructible, since it is empty
// until the tween begins.
template <class Note, class Apply>
Tween& Shaped(const Referable& target, float duration, Note note, Apply apply) {
    using Shape = ShapedTween<decltype(note()), Note, Apply>;
    return Tweener::Get().Start<Shape>(target, duration, std::move(note), std::move(apply));
}

/// A tween of what a node's getter and setter name.
template <auto Get, auto Set, class T>
ValueTween<T>& Property(Node& node, const T& to, float duration) {
    return Value<T>(
        node, [&node] { return (node.*Get)(); }, [&node](const T& value) { (node.*Set)(value); }, to, duration);
}

template <auto Get, auto Set>
ValueTween<float>& Coordinate(Node& node, Axis axis, float to, float duration) {
    const int index = static_cast<int>(axis);
    const auto set = [&node, index](float value) {
        // The whole position is read afresh at each step and one component replaced, so tweens on
        // different axes can run on one node together.
        Vec3 position = (node.*Get)();
        position[index] = value;
        (node.*Set)(position);
    };
    return Value<float>(
        node, [&node, index] { return (node.*Get)()[index]; }, set, to, duration);
}

template <auto Get, auto Set>
Tween& Arc(Node& node, const Vec3& to, float height, float duration) {
    // The term 4t(1 - t) is 0 at both ends and 1 in the middle, so a height of 2 adds 1.5 at t =
    // 0.25. As t is already eased, OUT_QUAD brings the top before half the time has passed.
    return Shaped(
        node, duration, [&node] { return (node.*Get)(); },
        [&node, to, height](const Vec3& from, float t) {
            (node.*Set)(LerpUnclamped(from, to, t) + UP * (height * 4 * t * (1 - t)));
        });
}

/// The offset at `progress` along a line of turning points that begins and ends at rest.
Vec3 Swing(const std::vector<Vec3>& turns, float progress) {
    // With 5 turns, progress 0.375 gives place 1.5, halfway from turn 1 to turn 2, which the ease
    // makes 0.75 of the way.
    const float place = progress * static_cast<float>(turns.size() - 1);
    // The cap lets progress 1 end on the last pair and not read past it. There must be at least
    // two turns, or the subtraction wraps around.
    const std::size_t from = std::min(static_cast<std::size_t>(place), turns.size() - 2);
    return Lerp(turns[from], turns[from + 1], Eased(Ease::OUT_QUAD, place - static_cast<float>(from)));
}

/// Turning points that die away; `direction` gives each at full strength.
template <class Direction>
std::vector<Vec3> FadingTurns(int vibrato, float duration, Direction direction) {
    // vibrato counts swings per second, and two is the least that leaves a turn between the
    // resting ends. A vibrato of 10 over 0.5 seconds gives 5 swings, with strengths 1, 0.8, 0.6
    // and 0.4 between the zeros.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    std::vector<Vec3> turns(swings + 1, Vec3(0));
    for (int i = 1; i < swings; ++i)
        turns[i] = direction(i) * (1 - static_cast<float>(i - 1) / static_cast<float>(swings));
    return turns;
}

}  // namespace

Tween& Progress(const Referable& target, float duration, std::function<void(float)> show) {
    return Value<float>(
        target, [] { return 0.0f; }, std::move(show), 1.0f, duration);
}

Sequence& NewSequence(const Referable& target) {
    return Tweener::Get().Start<Sequence>(target);
}

ValueTween<Vec3>& Move(Node& node, const Vec3& to, float duration) {
    return Property<&Node::Position, &Node::SetPosition>(node, to, duration);
}

ValueTween<float>& Move(Node& node, Axis axis, float to, float duration) {
    return Coordinate<&Node::Position, &Node::SetPosition>(node, axis, to, duration);
}

ValueTween<Vec3>& MoveLocal(Node& node, const Vec3& to, float duration) {
    return Property<&Node::LocalPosition, &Node::SetLocalPosition>(node, to, duration);
}

ValueTween<float>& MoveLocal(Node& node, Axis axis, float to, float duration) {
    return Coordinate<&Node::LocalPosition, &Node::SetLocalPosition>(node, axis, to, duration);
}

ValueTween<Vec3>& Scale(Node& node, const Vec3& to, float duration) {
    // The typed pointer names the Vec3 form, which an auto template parameter could not pick from
    // an overloaded name.
    constexpr Node& (Node::*SET_SCALE)(const Vec3&) = &Node::SetLocalScale;
    return Property<&Node::LocalScale, SET_SCALE>(node, to, duration);
}

ValueTween<Vec3>& Scale(Node& node, float to, float duration) {
    return Scale(node, Vec3(to), duration);
}

ValueTween<Quat>& Rotate(Node& node, const Quat& to, float duration) {
    return Property<&Node::Rotation, &Node::SetRotation>(node, to, duration);
}

ValueTween<Quat>& RotateLocal(Node& node, const Quat& to, float duration) {
    return Property<&Node::LocalRotation, &Node::SetLocalRotation>(node, to, duration);
}

Tween& Spin(Node& node, const Vec3& degrees, float duration) {
    // The angles are scaled before they become a rotation, so whole turns count: 720 degrees about
    // one axis spins twice, where blending to the final rotation would not move at all.
    return Shaped(
        node, duration, [&node] { return node.LocalRotation(); },
        [&node, degrees](const Quat& from, float t) { node.SetLocalRotation(from * Euler(degrees * t)); });
}

Tween& LookAt(Node& node, const Vec3& point, float duration) {
    // The final rotation is worked out once, from where the node stands when the tween begins, so
    // moving the node meanwhile does not correct its aim.
    return Shaped(
        node, duration, [&node, point] { return std::pair(node.Rotation(), LookRotation(point - node.Position())); },
        [&node](const std::pair<Quat, Quat>& turn, float t) { node.SetRotation(Slerp(turn.first, turn.second, t)); });
}

Tween& Jump(Node& node, const Vec3& to, float height, float duration) {
    return Arc<&Node::Position, &Node::SetPosition>(node, to, height, duration);
}

Tween& JumpLocal(Node& node, const Vec3& to, float height, float duration) {
    return Arc<&Node::LocalPosition, &Node::SetLocalPosition>(node, to, height, duration);
}

Tween& Path(Node& node, const Vec3& to, const Vec3& firstControl, const Vec3& secondControl, float duration) {
    // The control points are positions like the end point, not offsets. They are copied, as the
    // references end with this call.
    return Shaped(
        node, duration, [&node] { return node.Position(); },
        [=, &node](const Vec3& from, float t) { node.SetPosition(Bezier(from, firstControl, secondControl, to, t)); });
}

Tween& PunchScale(Node& node, const Vec3& punch, float duration, int vibrato, float elasticity) {
    // Odd turns go out by the punch and even ones back, scaled by the elasticity. With 5 swings
    // and an elasticity of 1 the factors are 1, -0.8, 0.6 and -0.4.
    auto turns = FadingTurns(vibrato, duration, [&](int i) { return i % 2 == 1 ? punch : -punch * elasticity; });
    auto apply = [&node, turns = std::move(turns)](const Vec3& rest, float t) {
        node.SetLocalScale(rest + Swing(turns, t));
    };
    const auto note = [&node] { return node.LocalScale(); };
    // Swing eases every swing by itself; the default ease on top would crowd them into the early
    // part of the duration.
    return Shaped(node, duration, note, std::move(apply)).SetEase(Ease::LINEAR);
}

Tween& Shake(Node& node, const Vec3& strength, float duration, int vibrato, float randomness) {
    // The first step adds 180, so the first turn points along positive x, give or take the
    // randomness, and each later one roughly opposite to the one before.
    float angle = 180;
    // The turns are drawn now and not when the tween begins, so a looping shake repeats the same
    // ones.
    auto turns = FadingTurns(vibrato, duration, [&](int) {
        angle += 180 + Random::Range(-randomness, randomness);
        const float across = std::sin(glm::radians(angle));
        return strength * Vec3(std::cos(glm::radians(angle)), across, across);
    });
    auto apply = [&node, turns = std::move(turns)](const Vec3& rest, float t) {
        // The last turn is zero, so a finished shake ends on the noted position, while one killed
        // midway leaves the node displaced.
        node.SetLocalPosition(rest + Swing(turns, t));
    };
    const auto note = [&node] { return node.LocalPosition(); };
    return Shaped(node, duration, note, std::move(apply)).SetEase(Ease::LINEAR);
}

void Kill(const Referable* targetOrId) {
    Tweener::Get().Kill(targetOrId);
}

void Complete(const Referable* targetOrId) {
    // The end state is shown and the callbacks run before this returns, even for a tween still
    // waiting out its delay.
    Tweener::Get().Complete(targetOrId);
}

}  // namespace tindrel::Tweens
