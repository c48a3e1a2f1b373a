#pragma once

namespace tindrel {

class Node;
class SFXManager;

/// The sound manager with its clips, and its sources for effects, music and shots.
SFXManager& BuildSound(Node& root);

}  // namespace tindrel
