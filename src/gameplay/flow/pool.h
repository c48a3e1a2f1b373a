#pragma once

#include <algorithm>
#include <deque>

#include "engine/core/ref.h"

namespace tindrel {

/// Objects waiting to be used again, first in first out. It owns none of them, holds each at most once, and passes
/// over those that have been destroyed.
template <class T>
class Pool {
public:
    /// Null when there is none.
    T* Take() {
        T* object = nullptr;
        for (; !object && !_queue.empty(); _queue.pop_front()) object = _queue.front();
        return object;
    }

    void Return(T& object) {
        if (std::ranges::find(_queue, &object, &Ref<T>::Get) == _queue.end()) _queue.emplace_back(object);
    }

private:
    std::deque<Ref<T>> _queue;
};

}  // namespace tindrel
