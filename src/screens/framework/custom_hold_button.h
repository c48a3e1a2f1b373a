#pragma once

#include "engine/ui/control.h"

namespace tindrel {

/// A button that tells when it is touched, when it has been held for a moment, and when it is let go.
class CustomHoldButton final : public Control, public PerFrame {
public:
    Event<> OnTouchBegan;
    Event<> OnHoldTriggered;  ///< At most once a press.
    Event<> OnTouchReleased;

    void OnPointerDown() override;
    void OnPointerUp() override { Release(); }
    void OnPointerExit() override { Release(); }

private:
    void OnUpdate() override;
    void Release();

    bool _isPointerDown = false;
    bool _holdFired = false;
    float _pointerDownTime = 0;
};

}  // namespace tindrel
