/*
 * Turns a 64-bit state into integers, floats and points. Each draw goes through `Next`, so the
 * same seed and the same order of calls repeat the same results.
 */
#include "engine/core/random.h"

#include <cmath>

namespace tindrel {

std::uint64_t RandomStream::Next() {
    // SplitMix64.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomStream::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up
    // to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first: from INT_MIN to INT_MAX the span is 4294967295, beyond an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * PI);
    // Without the square root the points would crowd the centre.
    return std::sqrt(Value()) * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace tindrel
