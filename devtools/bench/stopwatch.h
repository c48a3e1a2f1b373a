#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace tindrel {

/// Keeps the milliseconds from its making, and then from each `Lap`, to the next `Lap`.
class Stopwatch {
public:
    void Lap() {
        const Clock::time_point now = Clock::now();
        _laps.push_back(std::chrono::duration<double, std::milli>(now - _last).count());
        _last = now;
    }

    int Laps() const { return static_cast<int>(_laps.size()); }

    /// The lap that this share of all laps, from 0 to 1, do not exceed. There must be one.
    double Quantile(double share) const {
        std::vector<double> sorted = _laps;
        std::ranges::sort(sorted);
        return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last = Clock::now();
    std::vector<double> _laps;
};

}  // namespace tindrel
