#pragma once

#include "engine/scene/world.h"

namespace tindrel {

class LevelController;
class TextField;

/// Puts a level into the scene for its author to look at, and sets the speed at which it runs.
class LevelEditor final : public Component {
public:
    struct Parts {
        Template<LevelController> levelTemplete;
        Ref<TextField> input;
    };

    explicit LevelEditor(Parts parts) : _parts(std::move(parts)) {}

    /// The time scale becomes the number in the field. Any other text is logged and changes nothing.
    void CheckSpeed();

    /// A new copy of the level: active, at the origin, and the last of the scene's objects.
    LevelController& GenerateLevelTemplate();

private:
    Parts _parts;
};

}  // namespace tindrel
