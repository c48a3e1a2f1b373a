#pragma once

#include <memory>

namespace tindrel {

class Mesh;
struct LevelFile;

/// The tray of a board, in the board's space: a floor with a mark on each cell, open toward the deck, and a rim that
/// flows into the walls standing against it. Material slot 0 is the rim and the walls, slot 1 the floor.
std::shared_ptr<const Mesh> MakeTrayMesh(const LevelFile& level);

}  // namespace tindrel
