#pragma once

#include <span>
#include <vector>

#include "foundation/configs.h"

namespace tindrel {

class Dice;

/// The most colours that can all be told apart at a glance.
inline constexpr int MAX_DISTINCT_COLORS = 6;

/// How many pairs of these colours are easily confused, by anyone or by red-green colour-blind players.
int CountConfusions(std::span<const Configs::COLOR> colors);

/// That many different colours. With `isStrict` no two are easily confused, which needs a count of at most
/// `MAX_DISTINCT_COLORS`; otherwise few are. Colours are avoided as often as `recent` lists them.
std::vector<Configs::COLOR> ChoosePalette(int count, bool isStrict, std::span<const Configs::COLOR> recent, Dice& dice);

}  // namespace tindrel
