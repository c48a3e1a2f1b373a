#pragma once

#include "levels/board_layout.h"

namespace tindrel {

/// Turns plain shooters into the recipe's obstacles, in mirrored places where it can. Each opens before the draft's
/// solution needs it, however the belt is ordered later. A feature for which there is no place is left out.
void AddObstacles(Draft& draft, const Recipe& recipe, Dice& dice);

/// Hides some of the lanes' groups, never two in a row.
void HideGroups(LevelFile& level, Dice& dice);

}  // namespace tindrel
