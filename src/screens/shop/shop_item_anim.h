#pragma once

#include "engine/scene/component.h"

namespace tindrel {

class AlphaGroup;
class Rect;
class Tween;

/// Fades one item of the shop in, on game time. An item that lacks its group or its rectangle is left alone.
class ShopItemAnim final : public Component {
public:
    struct Parts {
        float duration = 0;  ///< Half the fade.
        Ref<AlphaGroup> canvasGroup;
        Ref<Rect> rectTransform;
    };

    explicit ShopItemAnim(Parts parts) : _parts(std::move(parts)) {}

    void StartAnimation(float delay);

    /// Hides the item, and shows it, at once.
    void Setup() { JumpTo(0); }
    void Reset() { JumpTo(1); }

    bool IsInvalidField() const { return !_parts.canvasGroup || !_parts.rectTransform; }

private:
    void JumpTo(float alpha);

    Parts _parts;
    Ref<Tween> _fadeTween;
};

}  // namespace tindrel
