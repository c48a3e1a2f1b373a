#pragma once

namespace tindrel {

/// Ends the process with a message on standard error. A service reached while there is none, or made twice, is a
/// fault of the program, and ends it the same way in every build, whether or not assertions are compiled in.
[[noreturn]] void ServiceFault(const char* what);

/// Base of what a running game has exactly one of: its clock, its store, its scene tree. Whoever owns the object
/// decides how long it lasts; everyone else reaches it through `Get`. Each thread can run a game of its own.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return _current != nullptr; }
    static T& Get() {
        if (!_current) [[unlikely]]
            ServiceFault("no game is running on this thread");
        return static_cast<T&>(*_current);
    }

protected:
    Service() {
        if (_current) [[unlikely]]
            ServiceFault("a game is already running on this thread");
        _current = this;
    }
    ~Service() { _current = nullptr; }

private:
    static constinit inline thread_local Service* _current = nullptr;
};

}  // namespace tindrel
