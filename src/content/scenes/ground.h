#pragma once

namespace tindrel {

class Drawable;
class Node;

/// What a level stands on. It fills the screen in the colour of its material, darker toward the player and strewn with
/// faint stars.
Drawable& BuildGround(Node& root);

}  // namespace tindrel
