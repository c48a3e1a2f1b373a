#pragma once

/// One template for each kind of cell. Each builds on `root`, which it neither names nor places, and returns the
/// element with its cell and colour set. The element is not yet in any grid's list.

#include "data/level_file.h"

namespace tindrel {

class GridElement;
class Node;

/// By the element's kind.
GridElement& BuildElement(Node& root, const LevelElement& element);

GridElement& BuildNormalShooter(Node& root, const LevelElement& element);
GridElement& BuildHiddenShooter(Node& root, const LevelElement& element);
GridElement& BuildIceShooter(Node& root, const LevelElement& element);
GridElement& BuildBoxShooter(Node& root, const LevelElement& element);
GridElement& BuildChainShooter(Node& root, const LevelElement& element);
GridElement& BuildZipShooter(Node& root, const LevelElement& element);
GridElement& BuildRainbowShooter(Node& root, const LevelElement& element);

/// Only the cap of the block: the tray draws the walls, as one shape. A wall of the rim shows nothing.
GridElement& BuildWall(Node& root, const LevelElement& element);

/// Its queue waits below it, switched off.
GridElement& BuildTunnel(Node& root, const LevelElement& element);

/// No kind of a level file stands for this one. It takes the element's `count`.
GridElement& BuildUnBoxShooter(Node& root, const LevelElement& element);

}  // namespace tindrel
