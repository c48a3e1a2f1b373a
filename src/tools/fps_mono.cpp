#include "tools/fps_mono.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/ui/label.h"

namespace tindrel {
namespace {

/// Frame times come as floats, so a second of them may add up to a hair less than one.
constexpr double ROUNDING_SECONDS = 1e-5;

}  // namespace

void FpsMono::OnUpdate() {
    const int size = static_cast<int>(_deltaTimes.size());
    // The frames as the screen shows them: a pause or another time scale changes nothing of their rate.
    _deltaTimes[_deltaTimeIndex] = Time::RealDelta();
    _deltaTimeIndex = (_deltaTimeIndex + 1) % size;
    if (_deltaTimeIndex == 0) GrowRing();
    if (_deltaTimeIndex % SAMPLES == 0) _parts.txtFps->SetText(fmt::format("FPS: {}", GetFps(1).totalFrames));
}

void FpsMono::GrowRing() {
    const double held = std::accumulate(_deltaTimes.begin(), _deltaTimes.end(), 0.0);
    if (held <= 0 || held >= 1 || _deltaTimes.size() >= MAX_SAMPLES) return;
    const std::vector<float> seen = _deltaTimes;
    _deltaTimes.insert(_deltaTimes.end(), seen.begin(), seen.end());
}

FpsMono::Reading FpsMono::GetFps(int samplingSeconds) const {
    const int size = static_cast<int>(_deltaTimes.size());
    const int samples = samplingSeconds * size;
    Reading reading;
    double sum = 0;
    for (int age = 0; age < samples; ++age) {
        const float time = _deltaTimes[(_deltaTimeIndex + size - 1 - age % size) % size];
        if (sum < samplingSeconds - ROUNDING_SECONDS) ++reading.totalFrames;
        sum += time;
        reading.maxTime = std::max(reading.maxTime, time);
    }
    if (samples > 0) reading.averageTime = static_cast<float>(sum / samples);
    return reading;
}

}  // namespace tindrel
