#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace tindrel {

class Label;
class Node;

/// Stands the current level and the next few along the meadow's road, the hard ones marked as such. Returns their
/// labels, the nearest first.
std::vector<Ref<Label>> AddLevelPath(Node& meadow);

}  // namespace tindrel
