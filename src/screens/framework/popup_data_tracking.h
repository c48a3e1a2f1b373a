#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tindrel {

/// Reports the presses of one button of a popup to analytics: those that the popup takes.
class PopupDataTracking final : public Component {
public:
    enum class TRIGGER_BUTTON { USE_COIN = 0, WATCH_ADS = 1, CLOSE = 3, CONFIRM = 4 };

    /// Whether a press while the popup shows or hides counts: only where its operation takes it.
    enum class WhileMoving { IGNORED, REPORTED };

    /// `name` is the popup's type name.
    PopupDataTracking(std::string name, TRIGGER_BUTTON triggerButton, WhileMoving whileMoving = WhileMoving::IGNORED)
        : _name(std::move(name)), _triggerButton(triggerButton), _whileMoving(whileMoving) {}

    void LogEvent();

private:
    std::string _name;
    TRIGGER_BUTTON _triggerButton;
    WhileMoving _whileMoving;
};

}  // namespace tindrel
