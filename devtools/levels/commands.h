#pragma once

#include <filesystem>
#include <iosfwd>

#include "levels/real_game.h"

namespace tindrel {

/// What every command of `tindrel-levels` works on.
struct LevelBatch {
    /// The folder that holds `levels/` and `data/`.
    std::filesystem::path assets;
    int first = Configs::START_LEVEL;
    int last = Configs::TOTAL_LEVEL;
    unsigned jobs = 1;
};

/// The batch's levels in order, and then their variants.
std::vector<LevelName> ListLevels(const LevelBatch& batch);

/// In the same order, each checked as the game checks it, with its belt shape. Throws a `DataError`.
std::vector<NamedLevel> ReadLevels(const LevelBatch& batch);

/// Rebuilds the batch's levels, their variants and the level-group asset. No file changes unless all could be made.
void GenerateLevels(const LevelBatch& batch, uint32_t seed, std::ostream& progress);

/// Prints the difficulty curve as CSV, with win rates from 0 to 1.
void ReportLevels(const LevelBatch& batch, std::ostream& out);

/// Plays each level's recorded order in the real game. Prints a line for each failure, and then "N won, M failed".
/// True when all were won.
bool VerifyLevels(const LevelBatch& batch, Conditions conditions, std::ostream& out);

}  // namespace tindrel
