#pragma once

#include "engine/render/bitmap.h"

namespace tindrel {

/// Turns the shape in a bitmap's alpha channel into each pixel's distance from its outline, from which it can be drawn
/// sharp at any size and thickened evenly. The result is `spread` pixels larger on every side; each channel falls from
/// 1, that far inside the shape, through 0.5 on the outline to 0, that far outside.
Bitmap DistanceField(const Bitmap& shape, int spread);

}  // namespace tindrel
