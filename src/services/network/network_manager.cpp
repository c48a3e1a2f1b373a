/*
 * Checks for a network and opens the Android settings when there is none. Coming back from them
 * brings focus, which schedules another check, so they open again while the network is still
 * missing.
 */
#include "services/network/network_manager.h"

#include "engine/core/log.h"
#include "platform/platform.h"

namespace tindrel {
namespace {

constexpr double RECHECK_DELAY = 1;
// API level 29 is Android 10, which brought in settings panels; level 28 gets the Wi-Fi page
// instead.
constexpr int FIRST_API_LEVEL_WITH_PANELS = 29;

}  // namespace

void NetworkManager::CheckInternetConnection() {
    const Reachability reachability = Platform::Device().NetworkReachability();
    if (reachability == Reachability::NOT_REACHABLE) {
        Log::Info("No internet connection");
        ShowAndroidNetworkSettings();
        return;
    }
    Log::Info("Internet available: {}",
              reachability == Reachability::CARRIER_DATA_NETWORK ? "carrier data network" : "local area network");
    Log::Info("Network connected - Ready to proceed");
}

void NetworkManager::ShowAndroidNetworkSettings() {
    Device& device = Platform::Device();
    device.StartActivity(device.AndroidApiLevel() >= FIRST_API_LEVEL_WITH_PANELS
                             ? "android.settings.panel.action.INTERNET_CONNECTIVITY"
                             : "android.settings.WIFI_SETTINGS");
}

void NetworkManager::OnFocus(bool hasFocus) {
    // Leaving within the second cancels the check, so settings do not open while the player is
    // elsewhere, and quick returns leave one check pending.
    StopRoutine(_delayedCheck);
    if (hasFocus) _delayedCheck = After(Seconds(RECHECK_DELAY), CheckInternetConnection);
}

}  // namespace tindrel
