#pragma once

#include <vector>

#include "engine/scene/world.h"

namespace tindrel {

class BeltController;

/// The alternative belts, by id.
struct BeltDataSO {
    /// Null unless the remote switch for alternative belts is on and there is such a belt.
    const Template<BeltController>* CheckBeltID(int beltId) const;

    std::vector<Template<BeltController>> NewBelts;
};

}  // namespace tindrel
