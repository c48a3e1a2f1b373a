#include "engine/physics/trigger.h"

#include <algorithm>

#include "engine/physics/box_space.h"

namespace tindrel {
namespace {

/// Moments are fractions of the frame's move; this one comes before them all.
constexpr float AT_ONCE = -1;

constexpr float LONGEST_STEP = 1;

/// Widens the reach of a box a little, so that rounding never passes over a point on its edge.
constexpr float REACH_TO_SPARE = 1.01f;

bool Lists(const std::vector<const TriggerVolume*>& volumes, const TriggerVolume* volume) {
    return std::ranges::find(volumes, volume) != volumes.end();
}

}  // namespace

struct Triggers::Zone {
    TriggerVolume* volume;
    BoxSpace box;
};

/// Plain pointers will do, since what a listener destroys keeps its memory until the frame ends.
struct Triggers::Crossing {
    float moment;
    std::size_t order;
    TriggerSensor* sensor;
    TriggerVolume* volume;
    bool enters;
};

void TriggerVolume::OnDisable() {
    Leave();
    for (TriggerSensor* sensor : TriggerSensor::All()) std::erase(sensor->_inside, this);
}

void TriggerSensor::OnEnable() {
    Join();
}

void TriggerSensor::OnDisable() {
    Leave();
    _inside.clear();
    _placed = false;
}

Triggers::Triggers() = default;
Triggers::~Triggers() = default;

void Triggers::Step() {
    _zones.clear();
    for (TriggerVolume* volume : TriggerVolume::All()) {
        const auto box = BoxSpace::Of(volume->Self(), volume->Center, volume->Size);
        if (box) _zones.push_back({volume, *box});
    }

    _crossings.clear();
    for (TriggerSensor* sensor : TriggerSensor::All()) Sweep(*sensor);
    std::ranges::sort(_crossings, {}, [](const Crossing& one) { return std::pair(one.moment, one.order); });
    for (const Crossing& crossing : _crossings) Raise(crossing);
}

void Triggers::Sweep(TriggerSensor& sensor) {
    const Vec3 position = sensor.Self().Position();
    const Vec3 move = position - sensor._lastPosition;
    const bool travelled = sensor._placed && glm::dot(move, move) <= LONGEST_STEP * LONGEST_STEP;
    sensor._lastPosition = position;
    sensor._placed = true;
    const float swept = travelled ? glm::length(move) : 0;

    for (const Zone& zone : _zones) {
        const auto note = [&](float moment, bool enters) {
            _crossings.push_back({moment, _crossings.size(), &sensor, zone.volume, enters});
        };
        const bool isListed = Lists(sensor._inside, zone.volume);

        // A box that the whole move stays clear of is neither entered nor left.
        const float near = zone.box.Reach() * REACH_TO_SPARE + swept;
        const Vec3 away = position - zone.box.Center();
        if (!isListed && glm::dot(away, away) > near * near) continue;

        const Vec3 end = zone.box.Point(position);
        const bool isInside = BoxSpace::Holds(end);
        if (isListed) {
            if (!isInside) note(AT_ONCE, false);
            continue;
        }

        // Seen from the end of the move, which therefore runs from -1 to 0.
        const auto span = travelled ? BoxSpace::Cross(end, zone.box.Direction(move)) : std::nullopt;
        if (isInside) {
            note(span ? Clamp01(1 + span->enter) : 0, true);
        } else if (span && span->enter > -1 && span->enter < 0) {
            note(1 + span->enter, true);
            note(1 + span->leave, false);
        }
    }
}

void Triggers::Raise(const Crossing& crossing) {
    TriggerSensor& sensor = *crossing.sensor;
    TriggerVolume& volume = *crossing.volume;

    // A sensor that is no longer placed was switched off since the sweep, even if it is on again.
    if (!sensor._placed || !volume.IsActiveAndEnabled()) return;
    if (crossing.enters) {
        sensor._inside.push_back(&volume);
        sensor.OnTriggerEnter.Raise(volume);
    } else if (std::erase(sensor._inside, &volume) > 0) {
        sensor.OnTriggerExit.Raise(volume);
    }
}

}  // namespace tindrel
