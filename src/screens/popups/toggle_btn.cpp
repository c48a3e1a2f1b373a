/*
 * Flips one stored setting per press and redraws the switch from what is then stored. The
 * component keeps no on or off state of its own, so enabling it again is enough to bring its look
 * up to date.
 */
#include "screens/popups/toggle_btn.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/sfx_manager.h"
#include "foundation/user_data.h"
#include "screens/framework/feedback.h"

namespace tindrel {

void ToggleBtn::OnClick() {
    PlayButtonSound();
    Switch(!IsOn());
    ShowState();
}

bool ToggleBtn::IsOn() const {
    switch (_parts.type) {
        case TOGGLE_BTN_TYPE::SOUND: return UserData::IsSound();
        case TOGGLE_BTN_TYPE::MUSIC: return UserData::IsMusic();
        case TOGGLE_BTN_TYPE::VIBRATION: return UserData::IsVibrate();
    }
    // Reached only by a type outside the three above, which then reads as off.
    return false;
}

void ToggleBtn::Switch(bool isOn) const {
    SFXManager& audio = *SFXManager::Instance();
    switch (_parts.type) {
        case TOGGLE_BTN_TYPE::SOUND:
            UserData::SetIsSound(isOn);
            // The setting says on and the audio call says mute, hence the negation: switching off
            // stores false and mutes with true.
            audio.MuteSound(!isOn);
            break;
        case TOGGLE_BTN_TYPE::MUSIC:
            UserData::SetIsMusic(isOn);
            audio.MuteMusic(!isOn);
            audio.PlayMusic();
            break;
        case TOGGLE_BTN_TYPE::VIBRATION: UserData::SetIsVibrate(isOn); break;
    }
}

void ToggleBtn::ShowState() {
    const std::size_t look = IsOn() ? 0 : 1;
    _parts.icon->SetPicture(_parts.icons.at(look));
    _parts.plate->SetPicture(_parts.plates.at(look));
    _parts.txtState->SetText(IsOn() ? "On" : "Off");
}

}  // namespace tindrel
