#pragma once

/// Short ways to what nearly every piece of a level needs.

#include <string>

#include "foundation/configs.h"

namespace tindrel {

class GridController;
class LevelController;

/// Both are null between levels and outside the gameplay scene.
LevelController* LoadedLevel();
GridController* LoadedGrid();

/// How far the level has come, as analytics wants it: "in_level_43".
std::string InLevelDetail();

/// These are silent while there is no sound manager.
namespace Feedback {
void PlaySound(Configs::SOUND_INDEX sound);
void PlaySoundOnce(Configs::SOUND_INDEX sound, float volume);
void PlayShot();
void Vibrate(VibrationType type);
}  // namespace Feedback

}  // namespace tindrel
