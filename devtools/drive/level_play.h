#pragma once

/// Playing a level as a player would, by taps. Whatever cannot be done throws DriveError.

#include <optional>
#include <span>
#include <vector>

#include "data/level_file.h"
#include "drive/session.h"

namespace tindrel {

class GridElement;
class ShooterController;

namespace LevelPlay {

/// The intro is over, and nothing lies over the board but perhaps a tutorial or the rating prompt.
bool IsTakingTaps();
void UntilPlaying(Session& session);

/// Cells are those of the level's file, so the rim has none. Slots count from 0.
Cell CellOf(const GridElement& element);
Vec2 CellPlace(Cell cell);
Vec2 PlaceOf(const ShooterController& shooter);
void TapCell(Session& session, Cell cell);
void TapSlot(Session& session, int slot);

/// What stands on the board within its rim.
std::vector<GridElement*> BoardElements();

/// The shooters that a tap would move now.
std::vector<GridElement*> AcceptedElements();

/// Where a fair player would tap the level next, from any position: under a tutorial's hand, or on a shooter whose
/// colour is on the belt and that comes early in the recorded order. Nothing when there is no such tap.
std::optional<Vec2> GoodPlace();

/// The shooter whose colour the belt wants least.
std::optional<Cell> WorstTap();

/// Nothing will happen until the player acts: the deck has nothing to shoot and the lanes have nothing to refill.
bool IsAtRest();

/// Runs until the level is at rest and has had its lose test, or is over, or a popup opens.
void Settle(Session& session);

/// Taps the cells in turn and settles after each. A tap waits for a key that is turning or a shooter that is emerging.
/// A tutorial's hand is obeyed first, and what it takes off the board is left out of the order.
void PlayOrder(Session& session, std::span<const Cell> taps);

/// Plays the level's recorded order from its start, until the win popup takes clicks.
void Solve(Session& session);

/// Always takes the colour that the belt wants least, until the level is lost and its popup takes clicks.
void Misplay(Session& session);

}  // namespace LevelPlay
}  // namespace tindrel
