/*
 * Stops a thread by setting a flag, running the registered wakes one by one on the stopping
 * thread, and then joining. Tokens, callbacks and the thread share one state, whose mutex guards
 * the flag, the list and the wake in progress.
 */
#include "engine/core/stoppable_thread.h"

#include <algorithm>

namespace tindrel {

bool StopToken::StopRequested() const {
    const std::lock_guard lock(_state->mutex);
    return _state->isStopped;
}

StopCallback::StopCallback(const StopToken& token, std::function<void()> wake)
    : _state(token._state), _wake(std::move(wake)) {
    std::unique_lock lock(_state->mutex);
    // Tested under the lock that the stop sets the flag under, so a callback is either listed for
    // the stopper or woken here, never missed.
    if (!_state->isStopped) {
        _state->callbacks.push_back(this);
        return;
    }
    lock.unlock();
    _wake();
}

StopCallback::~StopCallback() {
    std::unique_lock lock(_state->mutex);
    std::erase(_state->callbacks, this);
    // The stopping thread may be inside this very wake, and would wait for itself forever.
    if (_state->stopper == std::this_thread::get_id()) return;
    _state->wakeEnded.wait(lock, [this] { return _state->waking != this; });
}

StoppableThread& StoppableThread::operator=(StoppableThread&& other) noexcept {
    StopAndJoin();
    _state = std::move(other._state);
    _thread = std::move(other._thread);
    return *this;
}

StoppableThread::~StoppableThread() {
    StopAndJoin();
}

void StoppableThread::StopAndJoin() {
    // A default-made or moved-from thread ends here, before its null `_state` is touched.
    if (!_thread.joinable()) return;
    {
        std::unique_lock lock(_state->mutex);
        _state->isStopped = true;
        _state->stopper = std::this_thread::get_id();
        while (!_state->callbacks.empty()) {
            StopCallback* callback = _state->callbacks.front();
            _state->callbacks.erase(_state->callbacks.begin());
            // Set before unlocking, so that a destructor on another thread, which no longer finds
            // itself in the list, still knows to wait.
            _state->waking = callback;
            lock.unlock();
            // The callback may be gone once its wake returns, destroyed by the wake itself.
            callback->_wake();
            lock.lock();
            _state->waking = nullptr;
            _state->wakeEnded.notify_all();
        }
    }
    _thread.join();
}

}  // namespace tindrel
