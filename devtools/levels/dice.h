#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <stdexcept>
#include <utility>

namespace tindrel {

/// Random choices that come out the same on every machine. The standard fixes the output of its engines, but not that
/// of its distributions or of `std::shuffle`.
class Dice {
public:
    /// Different streams of one seed are unrelated.
    explicit Dice(uint32_t seed, uint32_t stream = 0) : _engine(uint64_t{seed} << 32 | stream) {}

    /// From 0 to `count` - 1.
    int Below(std::ptrdiff_t count) { return static_cast<int>((_engine() >> 32) * static_cast<uint64_t>(count) >> 32); }
    /// Both ends included.
    int Between(int min, int max) { return min + Below(max - min + 1); }
    bool Chance(int percent) { return Below(100) < percent; }

    /// Throws `std::out_of_range` for an empty list.
    template <typename List>
    auto Pick(const List& list) {
        if (std::empty(list)) throw std::out_of_range("there is nothing to pick from");
        return list[Below(std::ssize(list))];
    }

    template <typename List>
    void Shuffle(List& list) {
        for (std::ptrdiff_t count = std::ssize(list); count > 1; --count)
            std::swap(list[count - 1], list[Below(count)]);
    }

private:
    std::mt19937_64 _engine;
};

}  // namespace tindrel
