#pragma once

namespace tindrel {

class BeltController;
class Node;
struct BeltShape;

/// Builds the belt of that shape, with its first `laneCount` lanes, under `level`, which stands at the world's origin.
BeltController& BuildBelt(Node& level, const BeltShape& shape, int laneCount);

}  // namespace tindrel
