#pragma once

namespace tindrel {

class Drawable;
class Node;

/// All that a level needs around it but a `GameController`. Returns the ground.
Drawable& BuildLevelStage(Node& root);

/// The scene in which levels are played: its cameras, its ground and its managers.
void BuildMainScene(Node& root, bool dev);

}  // namespace tindrel
