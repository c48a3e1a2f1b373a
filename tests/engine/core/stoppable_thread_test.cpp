#include "engine/core/stoppable_thread.h"

#include <atomic>
#include <condition_variable>

#include <gtest/gtest.h>

namespace tindrel {
namespace {

/// A thread that sleeps until it is woken, as one blocked in a wait on the network would.
TEST(StoppableThreadTest, DestroyingItWakesTheThreadAndWaitsForItsEnd) {
    std::mutex mutex;
    std::condition_variable woken;
    bool isWoken = false;
    std::atomic<bool> hasEnded = false;
    {
        const StoppableThread thread([&](const StopToken& stop) {
            const StopCallback wake(stop, [&] {
                const std::lock_guard lock(mutex);
                isWoken = true;
                woken.notify_one();
            });
            std::unique_lock lock(mutex);
            woken.wait(lock, [&] { return isWoken; });
            hasEnded = stop.StopRequested();
        });
    }
    EXPECT_TRUE(hasEnded);
}

TEST(StoppableThreadTest, AWakeAfterTheStopIsCalledAtOnceAndAMovedThreadStopsOnce) {
    std::atomic<int> wakes = 0;
    StoppableThread thread([&](const StopToken& stop) {
        while (!stop.StopRequested()) std::this_thread::yield();
        const StopCallback late(stop, [&] { ++wakes; });
    });
    StoppableThread moved = std::move(thread);
    thread = StoppableThread();
    EXPECT_EQ(wakes, 0) << "the moved-from thread has nothing to stop";
    moved = StoppableThread();
    EXPECT_EQ(wakes, 1);
}

}  // namespace
}  // namespace tindrel
