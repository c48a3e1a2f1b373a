#pragma once

#include <atomic>
#include <future>
#include <vector>

namespace tindrel {

/// Calls `work(index)` for every index below `count` on `jobs` threads, and passes on an exception from any of them.
template <typename Work>
void ForEachInParallel(size_t count, unsigned jobs, const Work& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    while (workers.size() < jobs) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        }));
    }
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace tindrel
