#pragma once

namespace tindrel {

class Node;

/// The cheat panel, folded away behind a tab on the screen's left edge, and the frame-rate label.
void BuildDeveloperTools(Node& root);

}  // namespace tindrel
