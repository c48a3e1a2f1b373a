#pragma once

#include "engine/scene/component.h"

namespace tindrel {

class Rect;

/// The banner that crosses the screen as a hard level begins.
class HardLevelOverlay final : public Component {
public:
    struct Parts {
        Ref<Rect> overlayRect;  ///< Switched off.
        Ref<Rect> icon;
    };

    explicit HardLevelOverlay(Parts parts) : _parts(std::move(parts)) {}

    /// Does nothing on a normal level.
    void PlayAnim();

private:
    Parts _parts;
};

}  // namespace tindrel
