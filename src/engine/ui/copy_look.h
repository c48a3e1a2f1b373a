#pragma once

namespace tindrel {

class Node;

/// A new child of `parent` that looks like `original` with all below it, and does nothing: rectangles, images and
/// labels only. It is switched on, has the original's size and scale, and stands at its parent's middle.
Node& CopyLook(Node& original, Node& parent);

}  // namespace tindrel
