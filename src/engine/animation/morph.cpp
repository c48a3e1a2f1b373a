/*
 * Keeps a list of callbacks and passes them the weight as a fraction. Blend wraps a part's pose in
 * such a callback, Drive shows and stores it, and SetWeight runs the stored ones in the order they
 * were added.
 */
#include "engine/animation/morph.h"

#include "engine/scene/node.h"

namespace tindrel {

Morph& Morph::Blend(Node& part, const Target& target) {
    return Drive([node = Ref<Node>(part), target, position = part.LocalPosition(), rotation = part.LocalRotation(),
                  scale = part.LocalScale()](float fraction) {
        // The callback may outlive the part, which it then skips.
        if (!node) return;
        if (target.position) node->SetLocalPosition(Lerp(position, *target.position, fraction));
        if (target.euler) node->SetLocalRotation(Slerp(rotation, Euler(*target.euler), fraction));
        if (target.scale) node->SetLocalScale(Lerp(scale, *target.scale, fraction));
    });
}

Morph& Morph::Drive(std::function<void(float)> show) {
    // Must come before the move, which leaves `show` unusable.
    show(_weight / FULL);
    _shows.push_back(std::move(show));
    return *this;
}

void Morph::SetWeight(float weight) {
    weight = std::clamp(weight, 0.0f, FULL);
    // Compared after clamping, so asking for 150 at full weight runs no callbacks.
    if (weight == _weight) return;
    _weight = weight;
    for (const auto& show : _shows) show(_weight / FULL);
}

}  // namespace tindrel
