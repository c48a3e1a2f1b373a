#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tindrel {

class Label;

/// Shows, every 60 frames, how many of them fit in one second of real time.
class FpsMono final : public Component, public PerFrame {
public:
    struct Parts {
        Ref<Label> txtFps;
    };

    struct Reading {
        int totalFrames = 0;
        float averageTime = 0;
        float maxTime = 0;
    };

    explicit FpsMono(Parts parts) : _parts(std::move(parts)) {}

    /// Over as many samples for each second as the ring holds, back from the newest; a longer walk meets them again.
    Reading GetFps(int samplingSeconds) const;

private:
    /// The ring starts with this many frame times, and grows by as many again whenever all of them add up to less
    /// than a second, so that it always holds the last second at the rate the game runs.
    static constexpr int SAMPLES = 60;
    static constexpr int MAX_SAMPLES = SAMPLES << 6;

    void OnUpdate() override;

    /// All of the ring's samples, oldest first, twice over: the last second as far as it was seen.
    void GrowRing();

    Parts _parts;
    std::vector<float> _deltaTimes = std::vector<float>(SAMPLES);
    int _deltaTimeIndex = 0;
};

}  // namespace tindrel
