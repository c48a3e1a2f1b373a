#pragma once

#include <cassert>

namespace tindrel {

/// Base of what a running game has exactly one of: its clock, its store, its scene tree. Whoever owns the object
/// decides how long it lasts; everyone else reaches it through `Get`. Each thread can run a game of its own.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return _current != nullptr; }
    static T& Get() {
        assert(_current && "no game is running on this thread");
        return static_cast<T&>(*_current);
    }

protected:
    Service() {
        assert(!_current && "a game is already running on this thread");
        _current = this;
    }
    ~Service() { _current = nullptr; }

private:
    static constinit inline thread_local Service* _current = nullptr;
};

}  // namespace tindrel
