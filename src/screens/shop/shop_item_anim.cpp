/*
 * Fades a shop item in from zero alpha. Each start first jumps to hidden, which also ends the
 * previous fade.
 */
#include "screens/shop/shop_item_anim.h"

#include "engine/ui/alpha_group.h"
#include "engine/ui/ui_tweens.h"

namespace tindrel {

void ShopItemAnim::StartAnimation(float delay) {
    if (IsInvalidField()) return;
    Setup();
    _fadeTween = Tweens::Fade(*_parts.canvasGroup, 1, 2 * _parts.duration).SetDelay(delay);
}

void ShopItemAnim::JumpTo(float alpha) {
    if (IsInvalidField()) return;
    _parts.canvasGroup->Alpha = alpha;
    // A fade still running would overwrite the alpha just set.
    if (_fadeTween) _fadeTween->Kill();
}

}  // namespace tindrel
