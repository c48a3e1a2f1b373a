#pragma once

namespace tindrel {

class Node;

/// The home screen: the shop's page, the level path's, and the bar that slides between them.
void BuildHomeScene(Node& root);

}  // namespace tindrel
