#pragma once

/// A thread that is asked to stop and joined when it is destroyed, for what every standard library in use has:
/// std::jthread and std::stop_token are missing from some.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace tindrel {

class StopCallback;

/// Tells a thread's function whether it has been asked to stop.
class StopToken {
public:
    bool StopRequested() const;

private:
    friend class StopCallback;
    friend class StoppableThread;

    struct State {
        std::mutex mutex;
        bool isStopped = false;
        std::vector<StopCallback*> callbacks;  ///< Still to be woken.
        StopCallback* waking = nullptr;        ///< Whose wake runs now, on `stopper`.
        std::thread::id stopper;
        std::condition_variable wakeEnded;
    };

    explicit StopToken(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

/// While it lives, the request to stop calls `wake`, on the thread that makes the request; at once if it came already.
/// `wake` must not wait for the stopping thread. It runs with no lock held, so it may ask the token and register
/// callbacks of its own.
class StopCallback {
public:
    StopCallback(const StopToken& token, std::function<void()> wake);
    /// Waits for its wake if that runs on another thread, so that nothing the wake uses is gone before it ends. A wake
    /// may destroy its own callback; it must then touch none of what it captured afterwards.
    ~StopCallback();

    StopCallback(const StopCallback&) = delete;
    StopCallback& operator=(const StopCallback&) = delete;

private:
    friend class StoppableThread;

    std::shared_ptr<StopToken::State> _state;
    std::function<void()> _wake;
};

class StoppableThread {
public:
    StoppableThread() = default;

    /// Runs `function(token, arguments...)`.
    template <class Function, class... Arguments>
    explicit StoppableThread(Function&& function, Arguments&&... arguments)
        : _state(std::make_shared<StopToken::State>()),
          _thread(std::forward<Function>(function), StopToken(_state), std::forward<Arguments>(arguments)...) {}

    StoppableThread(StoppableThread&&) noexcept = default;
    StoppableThread& operator=(StoppableThread&& other) noexcept;
    StoppableThread(const StoppableThread&) = delete;
    StoppableThread& operator=(const StoppableThread&) = delete;

    /// Asks it to stop and waits until it has.
    ~StoppableThread();

private:
    void StopAndJoin();

    std::shared_ptr<StopToken::State> _state;
    std::thread _thread;
};

}  // namespace tindrel
