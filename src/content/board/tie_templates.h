#pragma once

/// What ties two shooters of a board together: a link, or a key and its lock.

#include "foundation/configs.h"

namespace tindrel {

class GridElement;
class Node;

/// Makes a pair of two neighbours that already stand in their places. The link becomes a child of `board`.
void AddLink(Node& board, GridElement& first, GridElement& second);

void AddKeyAndLock(GridElement& key, GridElement& lock, Configs::COLOR color);

/// The models alone, not yet posed or dyed: the catalogue's "Element/Key" and "Element/Lock".
void BuildKeyVisual(Node& root);
void BuildLockVisual(Node& root);

}  // namespace tindrel
