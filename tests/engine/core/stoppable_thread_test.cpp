#include "engine/core/stoppable_thread.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <optional>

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

/// A thread whose function registers `wake` and then waits for it. It is stopped once the wake is registered, so the
/// wake runs on this thread, which stops it.
template <class Body>
void StopOnceRegistered(Body body) {
    std::atomic<bool> isRegistered = false;
    const StoppableThread thread([&](const StopToken& stop) { body(stop, isRegistered); });
    while (!isRegistered) std::this_thread::yield();
}

/// A wake runs with nothing of the thread's held, as any other code of the stopping thread.
TEST(StoppableThreadTest, AWakeCanAskAboutTheStopAndRegisterAnotherWake) {
    std::atomic<bool> wasStopped = false;
    std::atomic<int> lateWakes = 0;
    std::optional<StopCallback> late;
    StopOnceRegistered([&](const StopToken& stop, std::atomic<bool>& isRegistered) {
        std::atomic<bool> isWoken = false;
        const StopCallback wake(stop, [&] {
            wasStopped = stop.StopRequested();
            late.emplace(stop, [&] { ++lateWakes; });
            isWoken = true;
        });
        isRegistered = true;
        while (!isWoken) std::this_thread::yield();
    });
    EXPECT_TRUE(wasStopped);
    EXPECT_EQ(lateWakes, 1) << "registered after the stop, so called at once";
}

/// The rule of the standard's stop callbacks: destroyed on another thread while its wake runs, a callback waits for
/// the wake to end, so the wake may use what the callback's owner frees after it; destroyed by its own wake, it does
/// not wait for itself.
TEST(StoppableThreadTest, ACallbackDestroyedWhileItsWakeRunsWaitsForItUnlessTheWakeDestroysIt) {
    std::atomic<bool> wasDestroyedDuringWake = false;
    StopOnceRegistered([&](const StopToken& stop, std::atomic<bool>& isRegistered) {
        std::atomic<bool> isWaking = false;
        std::atomic<bool> isDestroying = false;
        std::atomic<bool> isDestroyed = false;
        auto used = std::make_unique<int>(0);
        auto wake = std::make_unique<StopCallback>(stop, [&] {
            isWaking = true;
            while (!isDestroying) std::this_thread::yield();
            for (int i = 0; i < 1000; ++i) {
                ++*used;
                std::this_thread::yield();
            }
            wasDestroyedDuringWake = isDestroyed.load();
        });
        isRegistered = true;
        while (!isWaking) std::this_thread::yield();
        isDestroying = true;
        wake.reset();
        isDestroyed = true;
        used.reset();
    });
    EXPECT_FALSE(wasDestroyedDuringWake);

    std::atomic<bool> hasEnded = false;
    StopOnceRegistered([&](const StopToken& stop, std::atomic<bool>& isRegistered) {
        std::atomic<bool> isWoken = false;
        std::unique_ptr<StopCallback> wake;
        wake = std::make_unique<StopCallback>(stop, [&] {
            std::atomic<bool>& woken = isWoken;  // the capture goes with the callback
            wake.reset();
            woken = true;
        });
        isRegistered = true;
        while (!isWoken) std::this_thread::yield();
        hasEnded = true;
    });
    EXPECT_TRUE(hasEnded);
}

}  // namespace
}  // namespace tindrel
