#pragma once

namespace tindrel {

/// Base of each of the platform's interfaces. An implementation may serve one run of the game after another, and is
/// only ever called on the main thread.
class Facility {
public:
    Facility() = default;
    Facility(const Facility&) = delete;
    Facility& operator=(const Facility&) = delete;
    virtual ~Facility() = default;

    /// Once a frame, to move on whatever is under way.
    virtual void Pump() {}

    /// Drops what is under way, without waiting for it. The engine may be gone already.
    virtual void EndRun() {}
};

}  // namespace tindrel
