#pragma once

/// The device's vibrator. Durations are milliseconds. Each call answers false when the device cannot do it.

#include <cstdint>
#include <span>

namespace tindrel::Vibration {

/// The only one that follows the player's setting.
bool Vibrate(std::int64_t milliseconds);

bool Vibrate();

/// Pauses and pulses in turn, repeated from that index on; -1 for once.
bool Vibrate(std::span<const std::int64_t> pattern, int repeat);

bool Cancel();
bool HasVibrator();

}  // namespace tindrel::Vibration
