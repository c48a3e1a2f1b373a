#pragma once

/// Trigger volumes and the moving points that notice them.
///
/// Once a frame, before the per-frame steps, each sensor is swept in a straight line from where it was to where it is,
/// so it misses no volume however few frames there are. First come the exits from the volumes that sensors were in.
/// Then come the entries of all sensors in the order in which they happened, and the exit of any that passed right
/// through. Listeners may switch off or destroy anything; what is off by its turn is not raised.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace tindrel {

/// A box in its node's space, told from others by its node's `Tag`. Switching it off raises no exit.
class TriggerVolume final : public Component, public Roster<TriggerVolume> {
public:
    explicit TriggerVolume(const Vec3& size = Vec3(1), const Vec3& center = Vec3(0)) : Size(size), Center(center) {}

    Vec3 Size;
    Vec3 Center;

private:
    void OnEnable() override { Join(); }
    void OnDisable() override;
};

/// Its node's position, as a point that enters and leaves volumes. It enters those that it appears in, or that appear
/// around it. Switching it off raises no exit. A move of more than a world unit in one frame is a jump, and touches
/// nothing on the way.
class TriggerSensor final : public Component, public Roster<TriggerSensor> {
public:
    Event<TriggerVolume&> OnTriggerEnter;
    Event<TriggerVolume&> OnTriggerExit;

private:
    friend class TriggerVolume;
    friend class Triggers;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<const TriggerVolume*> _inside;
    Vec3 _lastPosition{};
    bool _placed = false;  ///< It has been swept since it was enabled.
};

/// Sweeps the sensors of the running game and raises their events.
class Triggers : public Service<Triggers> {
public:
    Triggers();
    ~Triggers();

    void Step();

private:
    struct Zone;
    struct Crossing;

    void Sweep(TriggerSensor& sensor);
    static void Raise(const Crossing& crossing);

    std::vector<Zone> _zones;
    std::vector<Crossing> _crossings;
};

}  // namespace tindrel
