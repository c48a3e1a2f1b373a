#pragma once

#include "foundation/configs.h"

/// What the player hears and feels of a level. It is silent while there is no sound manager.
namespace tindrel::Feedback {

void PlaySound(Configs::SOUND_INDEX sound);
void PlaySoundOnce(Configs::SOUND_INDEX sound, float volume);
void PlayShot();
void Vibrate(VibrationType type);

}  // namespace tindrel::Feedback
