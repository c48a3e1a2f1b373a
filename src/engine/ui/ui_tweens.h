#pragma once

/// Tweens of the UI. A slide has the rectangle's node as its target; the others have their component.

#include "engine/tween/tweens.h"

namespace tindrel {

class AlphaGroup;
class Graphic;
class Image;
class Rect;

namespace Tweens {

/// Of the anchored position.
ValueTween<float>& Slide(Rect& rect, Axis axis, float to, float duration);

ValueTween<float>& Fade(AlphaGroup& group, float to, float duration);
ValueTween<float>& Fade(Graphic& graphic, float to, float duration);
ValueTween<float>& Fill(Image& image, float to, float duration);

}  // namespace Tweens
}  // namespace tindrel
