#include "tools/fps_mono.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/ui/label.h"

namespace tindrel {

void FpsMono::OnUpdate() {
    _deltaTimes[_deltaTimeIndex] = Time::Delta();
    _deltaTimeIndex = (_deltaTimeIndex + 1) % SAMPLES;
    if (_deltaTimeIndex == 0) _parts.txtFps->SetText(fmt::format("FPS: {}", GetFps(1).totalFrames));
}

FpsMono::Reading FpsMono::GetFps(int samplingSeconds) const {
    const int samples = samplingSeconds * SAMPLES;
    Reading reading;
    float sum = 0;
    for (int age = 0; age < samples; ++age) {
        const float time = _deltaTimes[(_deltaTimeIndex + SAMPLES - 1 - age % SAMPLES) % SAMPLES];
        if (sum < static_cast<float>(samplingSeconds)) ++reading.totalFrames;
        sum += time;
        reading.maxTime = std::max(reading.maxTime, time);
    }
    if (samples > 0) reading.averageTime = sum / static_cast<float>(samples);
    return reading;
}

}  // namespace tindrel
