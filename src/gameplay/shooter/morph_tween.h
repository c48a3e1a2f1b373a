#pragma once

#include "engine/animation/morph.h"
#include "engine/tween/tweens.h"

namespace tindrel {

/// Takes a morph from its present weight to another, in place of any such tween before.
inline Tween& TweenWeight(Morph& morph, float weight, float seconds) {
    Tweens::Kill(&morph);
    return Tweens::Value<float>(
        morph, [&morph] { return morph.Weight(); }, [&morph](float value) { morph.SetWeight(value); }, weight, seconds);
}

}  // namespace tindrel
