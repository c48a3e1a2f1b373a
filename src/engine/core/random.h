#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace tindrel {

/// A small generator that gives the same numbers on every machine, which the standard distributions do not.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();

    /// In [0, 1).
    float Value();

    /// From `min` up to but not including `max`; `min` when there is no such number.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }

    Vec2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

/// The running game's own stream.
class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : _stream(seed) {}

    static RandomStream& Stream() { return Get()._stream; }
    static float Value() { return Stream().Value(); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }

private:
    RandomStream _stream;
};

}  // namespace tindrel
