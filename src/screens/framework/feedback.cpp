#include "screens/framework/feedback.h"

#include "foundation/sfx_manager.h"

namespace tindrel {

void PlayButtonSound() {
    SFXManager::Instance()->PlaySound(Configs::SOUND_INDEX::UI_BUTTON);
}

void VibrateLightest() {
    SFXManager::Instance()->Vibrate(VibrationType::Lightest);
}

}  // namespace tindrel
