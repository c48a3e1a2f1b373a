#pragma once

#include <vector>

namespace tindrel {

/// A level's row counts as an asset of their own, for the level editor. The game reads `LevelData`.
struct LevelDataSO {
    int CountMainRow = 0;
    std::vector<int> CountSideRows;
};

}  // namespace tindrel
