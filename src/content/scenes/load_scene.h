#pragma once

namespace tindrel {

class Node;

/// The first scene, loaded once a launch. It brings the managers that last for the whole run.
void BuildLoadScene(Node& root);

}  // namespace tindrel
