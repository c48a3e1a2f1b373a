/*
 * Stands in for a phone's motor, network state and system screens. A single vibration goes
 * straight to the haptic device, while a pattern is only stored and then played step by step by
 * Pump, which has to be called regularly for that. A new request of either sort replaces the
 * stored pattern. The motor is opened at first need and closed by EndRun, after which the next use
 * opens it again.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/log.h"

namespace tindrel {
namespace {

constexpr std::int64_t USUAL_VIBRATION_MS = 200;
constexpr std::int64_t LONGEST_STEP_MS = 60'000;
constexpr float RUMBLE_STRENGTH = 0.6f;

// Negative lengths become 0 and 90,000 becomes 60,000, so the cast to Uint32 in Play cannot wrap.
std::chrono::milliseconds StepLength(std::int64_t milliseconds) {
    return std::chrono::milliseconds(std::clamp<std::int64_t>(milliseconds, 0, LONGEST_STEP_MS));
}

bool LeadsOffTheMachine(const ifaddrs& entry) {
    constexpr unsigned WORKING = IFF_UP | IFF_RUNNING;
    // The mask keeps three flags and compares them with two, so one test demands up and running
    // and rules out loopback. An entry may also come without an address.
    if ((entry.ifa_flags & (WORKING | IFF_LOOPBACK)) != WORKING || !entry.ifa_addr) return false;
    return entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6;
}

}  // namespace

class DesktopDevice::Rumbler {
public:
    Rumbler() : _isStarted(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        for (int i = 0; _isStarted && !_haptic && i < SDL_NumHaptics(); ++i) {
            _haptic.reset(SDL_HapticOpen(i));
            // A device that opens but cannot rumble is closed again, which leaves _haptic null and
            // lets the loop try the next.
            if (_haptic && SDL_HapticRumbleInit(_haptic.get()) != 0) _haptic.reset();
        }
    }
    ~Rumbler() {
        // The device has to be closed before its subsystem quits; the member's own destructor
        // would run too late.
        _haptic.reset();
        if (_isStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    bool IsPresent() const { return _haptic != nullptr; }

    /// False when the haptic device fails. With none there is nothing to fail.
    bool Play(std::chrono::milliseconds length) {
        return !_haptic ||
               SDL_HapticRumblePlay(_haptic.get(), RUMBLE_STRENGTH, static_cast<Uint32>(length.count())) == 0;
    }
    void Stop() {
        if (_haptic) SDL_HapticRumbleStop(_haptic.get());
    }

private:
    bool _isStarted;
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> _haptic{nullptr, SDL_HapticClose};
};

DesktopDevice::DesktopDevice() = default;
DesktopDevice::~DesktopDevice() = default;

bool DesktopDevice::Vibrate(std::int64_t milliseconds) {
    _pattern = {};
    return Motor().Play(StepLength(milliseconds));
}

bool DesktopDevice::Vibrate() {
    return Vibrate(USUAL_VIBRATION_MS);
}

bool DesktopDevice::Vibrate(std::span<const std::int64_t> pattern, int repeat) {
    // The due time starts at the clock's epoch, so the first step begins at the next pump.
    _pattern = {.steps = {pattern.begin(), pattern.end()}, .repeat = repeat};
    return true;
}

void DesktopDevice::CancelVibration() {
    _pattern = {};
    if (_rumbler) _rumbler->Stop();
}

bool DesktopDevice::HasVibrator() {
    return Motor().IsPresent();
}

Reachability DesktopDevice::NetworkReachability() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::NOT_REACHABLE;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (LeadsOffTheMachine(*entry)) return Reachability::LOCAL_AREA_NETWORK;
    }
    return Reachability::NOT_REACHABLE;
}

void DesktopDevice::StartActivity(const std::string& intentAction) {
    Log::Info("[Device] A phone would open {}", intentAction);
}

void DesktopDevice::Pump() {
    if (_pattern.next >= _pattern.steps.size()) return;
    const auto now = std::chrono::steady_clock::now();
    if (now < _pattern.due) return;

    const std::chrono::milliseconds length = StepLength(_pattern.steps[_pattern.next]);
    // Steps alternate between pause and pulse, pause first: {0, 100, 50, 200} pulses for 100 ms at
    // index 1 and for 200 ms at index 3.
    const bool isPulse = _pattern.next % 2 == 1;
    if (isPulse) Motor().Play(length);
    _pattern.due = now + length;
    // After the last step, repeat is the index to go on from. A negative one leaves next at the
    // end, which the check at the top takes as finished.
    if (++_pattern.next == _pattern.steps.size() && _pattern.repeat >= 0) {
        _pattern.next = static_cast<std::size_t>(_pattern.repeat);
    }
}

void DesktopDevice::EndRun() {
    CancelVibration();
    _rumbler.reset();
}

DesktopDevice::Rumbler& DesktopDevice::Motor() {
    if (!_rumbler) _rumbler = std::make_unique<Rumbler>();
    return *_rumbler;
}

}  // namespace tindrel
