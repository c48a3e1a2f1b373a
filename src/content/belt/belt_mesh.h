#pragma once

#include <memory>
#include <vector>

#include "engine/spline/spline.h"

namespace tindrel {

class Mesh;
struct BeltZone;

/// The channel of the loop and of the lanes that open into it, for blocks whose centres ride at y = 0. Material slot 0
/// is its floor and slot 1 its rim.
std::shared_ptr<const Mesh> MakeBeltMesh(Spline loop, std::vector<Spline> lanes);

/// A row of lamps in the rim that faces the deck, where the loop runs through the firing zone.
std::shared_ptr<const Mesh> MakeFireMarkMesh(Spline loop, const BeltZone& zone);

}  // namespace tindrel
