#pragma once

namespace tindrel {

class Node;

/// The scene in which levels are played: its cameras, its ground and its managers.
void BuildMainScene(Node& root, bool dev);

}  // namespace tindrel
