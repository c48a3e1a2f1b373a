#pragma once

#include <functional>
#include <string>
#include <vector>

#include "levels/curve.h"

namespace tindrel {

/// The seed of the committed levels.
inline constexpr uint32_t LEVEL_SEED = 1;

/// A level under the address that the game loads it by: "Level07", "Level20_easy".
struct NamedLevel {
    std::string address;
    LevelFile level;
};

std::string LevelAddress(int number);
std::string EasyVariantAddress(int number);

/// The last word on a level that the model is content with. A refused level is replaced by the next attempt.
using LevelJudge = std::function<bool(const NamedLevel&)>;

/// The level of a recipe, followed by its easier variant if it has one. The result depends only on the arguments, so
/// levels can be made in any order and on any thread. Throws a `DataError` when no attempt succeeds.
std::vector<NamedLevel> GenerateLevel(const Recipe& recipe, uint32_t seed, const LevelJudge& judge = {});

/// The text of the level-group asset that lists the easier variants.
std::string FormatLevelGroups();

}  // namespace tindrel
