/*
 * Steps the game's clocks from the real time each frame took.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace tindrel {

std::int64_t Time::UnixSeconds() {
    return std::chrono::floor<std::chrono::seconds>(Utc()).time_since_epoch().count();
}

// At scale 0.5, a frame of 0.3 s adds 0.3 to real, 0.1 to unscaled and 0.05 to game time.
void Time::BeginFrame(double realSeconds) {
    const double unscaled = std::min(realSeconds, MAX_STEP);
    const double scaled = _suspended ? 0 : unscaled * _scale;
    ++_frame;
    _real += realSeconds;
    _unscaled += unscaled;
    _now += scaled;
    _realDelta = static_cast<float>(realSeconds);
    _unscaledDelta = static_cast<float>(unscaled);
    _delta = static_cast<float>(scaled);
}

}  // namespace tindrel
