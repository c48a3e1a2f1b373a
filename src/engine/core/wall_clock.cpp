/*
 * Tells the time and local offset from the system, or from a fixed start plus the time advanced.
 */
#include "engine/core/wall_clock.h"

#include <ctime>

namespace tindrel {

using namespace std::chrono;

namespace {

constexpr hours VIRTUAL_ZONE{2};

}  // namespace

UtcTime SystemClock::Now() const {
    return floor<microseconds>(system_clock::now());
}

seconds SystemClock::UtcOffset(UtcTime at) const {
    const std::time_t instant = floor<seconds>(at).time_since_epoch().count();
    std::tm local{};
    // An instant that cannot be converted counts as UTC.
    return seconds(localtime_r(&instant, &local) ? local.tm_gmtoff : 0);
}

// Noon in a zone two hours ahead is 10:00 UTC, hence the subtraction.
VirtualClock::VirtualClock() : _start(sys_days(2030y / January / 15) + 12h - VIRTUAL_ZONE) {}

UtcTime VirtualClock::Now() const {
    return _start + round<microseconds>(_elapsed);
}

seconds VirtualClock::UtcOffset(UtcTime) const {
    return VIRTUAL_ZONE;
}

}  // namespace tindrel
