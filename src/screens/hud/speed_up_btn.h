#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace tindrel {

class Button;
class Image;
class Label;

/// Switches the belt's double speed on and off, and shows which it is. It shares its node with a `Button`.
class SpeedUpBtn final : public Component {
public:
    /// The pictures are those of normal speed, then of double speed.
    struct Parts {
        Ref<Image> bgImg;
        Ref<Image> icon;
        std::array<Picture, 2> bgSprites;
        std::array<Picture, 2> iconSprites;
        Ref<Label> txtSpeed;
    };

    explicit SpeedUpBtn(Parts parts) : _parts(std::move(parts)) {}

    tindrel::Button& Button() const;
    void OnClick();

    /// Also tells analytics, each time that it finds the speed doubled.
    void UpdateVisual();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Parts _parts;
    Vec3 _originLocalScale{1};
};

}  // namespace tindrel
