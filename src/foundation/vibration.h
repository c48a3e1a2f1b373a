#pragma once

/// The device's vibrator. Durations are milliseconds. A vibration answers false when the vibrator fails.

#include <cstdint>
#include <span>

namespace tindrel::Vibration {

/// Follows the player's setting, which the other two do not.
bool Vibrate(std::int64_t milliseconds);

bool Vibrate();

/// Pauses and pulses in turn, repeated from that index on; -1 for once.
bool Vibrate(std::span<const std::int64_t> pattern, int repeat);

/// Follows the player's setting, and logs a failure. True when the device was asked and did not fail.
bool TryVibrate(std::int64_t milliseconds);

void Cancel();
bool HasVibrator();

}  // namespace tindrel::Vibration
