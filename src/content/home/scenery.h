#pragma once

#include "engine/ui/place.h"

namespace tindrel {

class Node;

/// Fills the page with the piglets' farm: a sky with drifting clouds, far hills, and a meadow with a road that winds
/// away to its crest. Returns the meadow, to stand things on.
Node& AddScenery(Node& page);

/// A place on the meadow: `x` from its middle, and `depth` from 0 at the bottom of the screen to 1 at the crest.
constexpr Place OnMeadow(float x, float depth, float width = 0, float height = 0) {
    return At({0.5f, depth}, x, 0, width, height);
}

}  // namespace tindrel
