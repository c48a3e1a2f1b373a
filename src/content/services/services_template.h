#pragma once

namespace tindrel {

class AttributionComponent;
class Node;

/// Puts all the online services on `root`, which then outlasts scene loads. In the LOAD scene it comes before whatever
/// reads a remote value in its start step: `BuildServices(scene.AddChild())`.
AttributionComponent& BuildServices(Node& root);

}  // namespace tindrel
