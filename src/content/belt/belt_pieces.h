#pragma once

/// The templates of what rides on the belt or flies at it.

#include "engine/core/rgba.h"

namespace tindrel {

class Block;
class BlockRowController;
class BlockRowGroup;
class Bullet;
class Node;

Block& BuildBlock(Node& root);
BlockRowController& BuildBlockRow(Node& root);
BlockRowGroup& BuildBlockRowGroup(Node& root);
Bullet& BuildBullet(Node& root);
void BuildArrow(Node& root, Rgba color);

}  // namespace tindrel
