#pragma once

#include "engine/scene/component.h"

namespace tindrel {

/// Has the canvas on its node keep its width on a tall screen and its height on a squat one, so that the reference
/// layout always fits.
class UIScaler final : public Component {
public:
    void CheckResolution();

private:
    void OnCreate() override { CheckResolution(); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tindrel
