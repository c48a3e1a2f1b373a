#pragma once

namespace tindrel {

class Node;
class Piglet;
class Skin;
struct LevelElement;

/// What a kind of element needs of its shooter to dress it.
struct ShooterBody {
    Skin& skin;
    Piglet& piglet;
};

/// The part that all shooters share: a piglet that is asleep and not yet dyed, its shadow, clips, muzzle and count
/// label, and a collider that fills its cell.
ShooterBody BuildShooterBody(Node& root, const LevelElement& element);

/// For taps on one cell of the board.
void AddCellCollider(Node& root);

}  // namespace tindrel
