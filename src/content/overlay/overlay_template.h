#pragma once

namespace tindrel {

class Node;
class UIManager;

/// The UI that lasts for the whole run: its camera, the popup layers, the top bar, the covers and their manager.
UIManager& BuildOverlay(Node& root);

}  // namespace tindrel
