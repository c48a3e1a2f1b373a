/*
 * Passes vibration requests to the platform's device, with the player's setting applied only in
 * the variants that take a single duration.
 */
#include "foundation/vibration.h"

#include "engine/core/log.h"
#include "foundation/user_data.h"
#include "platform/platform.h"

namespace tindrel::Vibration {

bool Vibrate(std::int64_t milliseconds) {
    // With the setting off this answers true without asking the device, so true does not prove a
    // vibration.
    return !UserData::IsVibrate() || Platform::Device().Vibrate(milliseconds);
}

bool Vibrate() {
    return Platform::Device().Vibrate();
}

bool Vibrate(std::span<const std::int64_t> pattern, int repeat) {
    return Platform::Device().Vibrate(pattern, repeat);
}

bool TryVibrate(std::int64_t milliseconds) {
    // A setting that is off gives false here without the log line.
    if (Vibrate(milliseconds)) return UserData::IsVibrate();
    Log::Info("Devices not supported vibration");
    return false;
}

void Cancel() {
    Platform::Device().CancelVibration();
}

bool HasVibrator() {
    return Platform::Device().HasVibrator();
}

}  // namespace tindrel::Vibration
