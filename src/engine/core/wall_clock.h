#pragma once

/// The device's clock. It can be set forward or back at any moment, so only calendars and timers that run while the
/// game is closed should read it.

#include <chrono>

namespace tindrel {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

class WallClock {
public:
    virtual ~WallClock() = default;

    virtual UtcTime Now() const = 0;

    /// How far local time is ahead of UTC at that instant.
    virtual std::chrono::seconds UtcOffset(UtcTime at) const = 0;
};

class SystemClock final : public WallClock {
public:
    UtcTime Now() const override;
    std::chrono::seconds UtcOffset(UtcTime at) const override;
};

/// Moves only when told. It starts at 2030-01-15 12:00:00 local time, in a zone that is not UTC so that mixing the
/// two up shows.
class VirtualClock final : public WallClock {
public:
    VirtualClock();

    UtcTime Now() const override;
    std::chrono::seconds UtcOffset(UtcTime at) const override;

    /// Forward or back.
    void Advance(double seconds) { _elapsed += std::chrono::duration<double>(seconds); }

private:
    UtcTime _start;
    std::chrono::duration<double> _elapsed{};
};

}  // namespace tindrel
