#pragma once

/// Short ways to the level that is being played.

#include <string>

namespace tindrel {

class GridController;
class LevelController;

/// Both are null between levels and outside the gameplay scene.
LevelController* LoadedLevel();
GridController* LoadedGrid();

/// How far the level has come, as analytics wants it: "in_level_43".
std::string InLevelDetail();

}  // namespace tindrel
