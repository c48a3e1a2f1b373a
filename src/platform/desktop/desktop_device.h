#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/device.h"

namespace tindrel {

/// A desktop in a phone's place. It vibrates through the first haptic device that can rumble, and quietly does not
/// where there is none. It is online when a network interface is, and only logs what would open a system screen.
class DesktopDevice final : public Device {
public:
    DesktopDevice();
    ~DesktopDevice() override;

    bool Vibrate(std::int64_t milliseconds) override;
    bool Vibrate() override;
    bool Vibrate(std::span<const std::int64_t> pattern, int repeat) override;
    void CancelVibration() override;
    bool HasVibrator() override;
    Reachability NetworkReachability() const override;
    int AndroidApiLevel() const override { return 0; }
    void StartActivity(const std::string& intentAction) override;

    void Pump() override;
    void EndRun() override;

private:
    class Rumbler;

    struct Pattern {
        std::vector<std::int64_t> steps;
        int repeat = -1;
        std::size_t next = 0;
        std::chrono::steady_clock::time_point due;
    };

    /// Looked for at the first use.
    Rumbler& Motor();

    std::unique_ptr<Rumbler> _rumbler;
    Pattern _pattern;
};

}  // namespace tindrel
