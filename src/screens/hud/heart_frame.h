#pragma once

#include <array>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace tindrel {

class Image;
class Label;

/// The HUD's lives: their number and the time to the next, or what is left of infinite lives. That is told in days or
/// as a countdown, whichever suited when the lives last changed or the focus came back.
class HeartFrame final : public Component {
public:
    struct Parts {
        Ref<Label> txtTime;
        Ref<Image> heart;
        std::array<Picture, 2> spHeart;  ///< The normal heart, and the infinite one.
        Ref<Label> txtHeartCount;
    };

    explicit HeartFrame(Parts parts) : _parts(std::move(parts)) {}

    /// Chooses the display.
    void UpdateLives();
    void UpdateHeartTimer();
    void SetLivesCount();
    void SetInfinityLives();
    void UpdateLivesInfinity(bool isInfinity);

    // The countdown of infinite lives

    void OnUpdateTime();
    void StartTime();
    void StopTime();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus(bool hasFocus) override;

    Parts _parts;
};

}  // namespace tindrel
