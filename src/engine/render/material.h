#pragma once

#include "engine/core/rgba.h"

namespace tindrel {

/// How a surface looks. Light is fixed, from the upper left of the screen.
struct Material {
    Rgba color = WHITE;
    float gloss = 0;  ///< Strength of the highlight on round things, from 0 to 1.
    float glow = 0;   ///< From 0 to 1: a pulsing shine that draws the eye.

    bool operator==(const Material&) const = default;
};

}  // namespace tindrel
