#pragma once

#include "engine/scene/component.h"

namespace tindrel {

class Label;

/// Has the label on its node count to a number, in one second whatever the time scale, and show it short: "1.5K".
class AnimateText final : public Component {
public:
    Label& MyTex() const;

    void SetText(int value, bool isAnimate);

private:
    void OnDisable() override { StopAllRoutines(); }

    Routine CountTo(int value);
    void Show(int value);

    int _currentValue = 0;
};

}  // namespace tindrel
