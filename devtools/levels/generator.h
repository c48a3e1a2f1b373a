#pragma once

#include <string>
#include <vector>

#include "levels/curve.h"

namespace tindrel {

/// The seed of the committed levels.
inline constexpr uint32_t LEVEL_SEED = 1;

/// Which level, and which variant of it.
struct LevelName {
    static LevelName EasyVariant(int number);

    /// What the game loads it by: "Level07", "Level20_easy".
    std::string Address() const;

    int number = 0;
    std::string suffix;
};

struct NamedLevel {
    LevelName name;
    LevelFile level;
};

/// The level of a recipe, followed by its easier variant if it has one. The result depends only on the arguments, so
/// levels can be made in any order and on any thread. Throws a `DataError` when no attempt succeeds.
std::vector<NamedLevel> GenerateLevel(const Recipe& recipe, uint32_t seed);

/// The text of the level-group asset that lists the easier variants.
std::string FormatLevelGroups();

}  // namespace tindrel
