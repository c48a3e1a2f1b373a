#pragma once

#include "engine/scene/component.h"

namespace tindrel {

/// Looks for a network at its start step, and a second after each return to the game. With none it opens the system's
/// settings, so that the player can connect. Nothing waits for it.
class NetworkManager final : public Component {
public:
    static void CheckInternetConnection();
    static void ShowAndroidNetworkSettings();

private:
    void OnStart() override { CheckInternetConnection(); }
    void OnFocus(bool hasFocus) override;

    RoutineRef _delayedCheck;
};

}  // namespace tindrel
