#pragma once

namespace tindrel {

class Camera;
class HighlightOverlay;
class Node;

/// The tutorial's two canvases: the mask, and above the lifted things its texts and its hand.
HighlightOverlay& AddHighlightOverlay(Node& parent, Camera& cameraUI);

}  // namespace tindrel
