#pragma once

#include "engine/scene/component.h"

namespace tindrel {

class TextField;

/// A developer's panel that folds away. It adds coins and lives, changes the level and the time scale, and wins. An
/// operation whose field holds no whole number does nothing.
class CheatPanel final : public Component {
public:
    struct Parts {
        Ref<TextField> levelInput;
        Ref<TextField> coinInput;
        Ref<TextField> heartInput;
        Ref<TextField> timeScaleInput;
        Ref<Node> container;
    };

    explicit CheatPanel(Parts parts) : _parts(std::move(parts)) {}

    void OnToggleClick();
    void OnAddCoin();
    void OnAddHeart();

    /// A negative scale is ignored.
    void OnClickTimeScale();

    /// Makes it the current and the unlocked level, and loads it. A level below 1 is ignored.
    void OnSetLevel();

    /// In the gameplay scene these two show at the next load. From any other they lead there.
    void OnClickNextLevel();
    void OnClickPreviousLevel();

    void OnWin();

private:
    Parts _parts;
};

}  // namespace tindrel
