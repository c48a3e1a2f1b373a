#pragma once

#include <array>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace tindrel {

class Image;
class Label;

enum class TOGGLE_BTN_TYPE { SOUND, MUSIC, VIBRATION };

/// The switch of one of the player's settings.
class ToggleBtn final : public Component {
public:
    /// Each pair holds the look for on, then that for off.
    struct Parts {
        TOGGLE_BTN_TYPE type = TOGGLE_BTN_TYPE::SOUND;
        Ref<Image> icon;
        std::array<Picture, 2> icons;
        Ref<Image> plate;
        std::array<Picture, 2> plates;
        Ref<Label> txtState;
    };

    explicit ToggleBtn(Parts parts) : _parts(std::move(parts)) {}

    void OnClick();

private:
    void OnEnable() override { ShowState(); }

    bool IsOn() const;
    void Switch(bool isOn) const;
    void ShowState();

    Parts _parts;
};

}  // namespace tindrel
