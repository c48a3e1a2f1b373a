#pragma once

#include "levels/curve.h"

namespace tindrel {

class Dice;

/// The most games in a thousand in which random taps may run out of moves with slots to spare.
inline constexpr int MAX_STUCK = 10;

/// Reorders the level's colours on the belt until the model players win as often as the challenge asks. The level's
/// solution must win under the cautious feed, and keeps doing so. False when the challenge was not met.
bool TuneBelt(LevelFile& level, const Challenge& challenge, Dice& dice);

}  // namespace tindrel
