#pragma once

#include <cstdint>

#include "engine/core/service.h"
#include "engine/core/wall_clock.h"

namespace tindrel {

/// The clocks of the running game, in seconds. All but the wall clock stand still within a frame.
///  - Game time follows the time scale. It paces everything that a pause should stop.
///  - Unscaled time ignores the scale. Like game time it counts at most MAX_STEP a frame, so a stall skips nothing.
///  - Real time counts every frame in full.
class Time : public Service<Time> {
public:
    static constexpr double MAX_STEP = 0.1;

    /// Frame times are summed, so a moment counts as reached when it is at most this far off.
    static constexpr double TOLERANCE = 1e-6;

    explicit Time(const WallClock& wallClock) : _wallClock(wallClock) {}

    static float Delta() { return Get()._delta; }
    static float UnscaledDelta() { return Get()._unscaledDelta; }
    static float RealDelta() { return Get()._realDelta; }
    static double Now() { return Get()._now; }
    static double Unscaled() { return Get()._unscaled; }
    static double Real() { return Get()._real; }
    static std::int64_t Frame() { return Get()._frame; }

    /// A new scale applies from the next frame on.
    static float Scale() { return Get()._scale; }
    static void SetScale(float scale) { Get()._scale = scale; }

    /// Holds game time still, whatever the scale, while something outside the game covers it.
    static void SetSuspended(bool suspended) { Get()._suspended = suspended; }

    static UtcTime Utc() { return Get()._wallClock.Now(); }
    static std::int64_t UnixSeconds();
    static std::chrono::seconds UtcOffset(UtcTime at) { return Get()._wallClock.UtcOffset(at); }
    static LocalTime ToLocal(UtcTime at) { return LocalTime(at.time_since_epoch() + UtcOffset(at)); }

    void BeginFrame(double realSeconds);

private:
    const WallClock& _wallClock;
    double _now = 0;
    double _unscaled = 0;
    double _real = 0;
    std::int64_t _frame = 0;
    float _delta = 0;
    float _unscaledDelta = 0;
    float _realDelta = 0;
    float _scale = 1;
    bool _suspended = false;
};

}  // namespace tindrel
