#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tindrel {

/// A figure's change of shape, by a weight from 0 (as built) to 100:
///
///     body.Add<Morph>().Blend(eyelids, {.scale = Vec3(1)}).Blend(ear, {.euler = Vec3(40, 0, 0)});
class Morph final : public Component {
public:
    static constexpr float FULL = 100;

    /// A part's local pose at full weight. What is not given is left alone.
    struct Target {
        std::optional<Vec3> position;
        std::optional<Vec3> euler;
        std::optional<Vec3> scale;
    };

    /// The part's present pose is its pose at weight 0.
    Morph& Blend(Node& part, const Target& target);

    /// Calls `show` with the weight as a fraction from 0 to 1: at once, and whenever it changes.
    Morph& Drive(std::function<void(float)> show);

    float Weight() const { return _weight; }

    /// Clamped. It shows at once, also on an inactive node.
    void SetWeight(float weight);

private:
    std::vector<std::function<void(float)>> _shows;
    float _weight = 0;
};

}  // namespace tindrel
