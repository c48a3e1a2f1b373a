/*
 * Picks the sound and the vibration of a button press and hands them to `Feedback`.
 */
#include "screens/framework/feedback.h"

#include "gameplay/flow/feedback.h"

namespace tindrel {

void PlayButtonSound() {
    Feedback::PlaySound(Configs::SOUND_INDEX::UI_BUTTON);
}

void VibrateLightest() {
    Feedback::Vibrate(VibrationType::Lightest);
}

}  // namespace tindrel
