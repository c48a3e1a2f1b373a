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
    if (!_state->isStopped) {
        _state->callbacks.push_back(this);
        return;
    }
    lock.unlock();
    _wake();
}

StopCallback::~StopCallback() {
    // The lock waits for a call that is under way, so nothing it uses is gone before it ends.
    const std::lock_guard lock(_state->mutex);
    std::erase(_state->callbacks, this);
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
    if (!_thread.joinable()) return;
    {
        const std::lock_guard lock(_state->mutex);
        _state->isStopped = true;
        for (StopCallback* callback : _state->callbacks) callback->_wake();
        _state->callbacks.clear();
    }
    _thread.join();
}

}  // namespace tindrel
