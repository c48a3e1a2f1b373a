#pragma once

/// Static state that does not outlive the game. Declare `static inline PerRun<T> name;` and use it like a pointer:
/// each run of the engine finds a fresh T there, so one process can launch the game many times.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/service.h"

namespace tindrel {

/// Holds the values of all PerRun variables for one run.
class RunStorage : public Service<RunStorage> {
public:
    RunStorage() = default;
    ~RunStorage();

private:
    template <class T>
    friend class PerRun;

    static std::size_t NewSlot();

    std::vector<std::shared_ptr<void>> _slots;
};

template <class T>
class PerRun {
public:
    T& operator*() const {
        auto& slots = RunStorage::Get()._slots;
        if (_slot >= slots.size()) slots.resize(_slot + 1);
        if (!slots[_slot]) slots[_slot] = std::make_shared<T>();
        return *static_cast<T*>(slots[_slot].get());
    }
    T* operator->() const { return &**this; }

private:
    const std::size_t _slot = RunStorage::NewSlot();
};

}  // namespace tindrel
