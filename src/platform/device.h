#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/facility.h"

namespace tindrel {

enum class Reachability { NOT_REACHABLE, CARRIER_DATA_NETWORK, LOCAL_AREA_NETWORK };

/// The phone itself: its vibrator, its network and its system screens.
class Device : public Facility {
public:
    /// The vibrations return false when the vibrator fails. Times are milliseconds.
    virtual bool Vibrate(std::int64_t milliseconds) = 0;

    /// For as long as is usual on the device.
    virtual bool Vibrate() = 0;

    /// Pauses and pulses in turn, a pause first. After the last it goes on from index `repeat`, or ends if that is -1.
    virtual bool Vibrate(std::span<const std::int64_t> pattern, int repeat) = 0;
    virtual void CancelVibration() = 0;
    virtual bool HasVibrator() = 0;

    virtual Reachability NetworkReachability() const = 0;

    virtual int AndroidApiLevel() const = 0;

    /// Opens the system screen that answers an intent with that action.
    virtual void StartActivity(const std::string& intentAction) = 0;
};

}  // namespace tindrel
