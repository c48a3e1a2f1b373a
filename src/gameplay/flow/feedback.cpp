/*
 * Forwards each sound or vibration request to the sound manager, which is looked up anew on every
 * call, so a request made while there is none is dropped and callers need no test.
 */
#include "gameplay/flow/feedback.h"

#include "foundation/sfx_manager.h"

namespace tindrel::Feedback {
namespace {

constexpr float SHOT_VOLUME = 0.2f;

}  // namespace

void PlaySound(Configs::SOUND_INDEX sound) {
    if (const auto sfx = SFXManager::Instance()) sfx->PlaySound(sound);
}

void PlaySoundOnce(Configs::SOUND_INDEX sound, float volume) {
    if (const auto sfx = SFXManager::Instance()) sfx->PlaySoundOnce(sound, volume);
}

void PlayShot() {
    if (const auto sfx = SFXManager::Instance()) sfx->PlayShooterSound(SHOT_VOLUME);
}

void Vibrate(VibrationType type) {
    if (const auto sfx = SFXManager::Instance()) sfx->Vibrate(type);
}

}  // namespace tindrel::Feedback
