#pragma once

#include <array>

#include "engine/scene/component.h"

namespace tindrel {

class Label;

/// Shows, every 60 frames, how many of them fit in one second of game time.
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

    /// Over 60 samples for each second, back from the newest. Only 60 are kept, so a longer walk meets them again.
    Reading GetFps(int samplingSeconds) const;

private:
    static constexpr int SAMPLES = 60;

    void OnUpdate() override;

    Parts _parts;
    std::array<float, SAMPLES> _deltaTimes{};
    int _deltaTimeIndex = 0;
};

}  // namespace tindrel
