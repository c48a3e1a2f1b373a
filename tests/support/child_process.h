#pragma once

#include <chrono>
#include <functional>
#include <new>
#include <optional>
#include <string>

#include <sys/mman.h>
#include <sys/types.h>

namespace tindrel {

#ifdef __SANITIZE_ADDRESS__
inline constexpr bool IS_SANITIZED = true;
#else
inline constexpr bool IS_SANITIZED = false;
#endif

/// A copy of the test's process that runs one function and exits: with status 0, or with 1 after printing an exception.
/// It never outlives this object or the test. The test must have no other threads.
class ChildProcess {
public:
    static constexpr char SUCCESS[] = "exit status 0";
    static constexpr char KILLED[] = "signal 9";

    explicit ChildProcess(const std::function<void()>& body);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void Signal(int signal) const;
    bool HasEnded();

    /// Waits for the end, and tells it: "exit status 0", "signal 9".
    std::string Outcome();

private:
    void Reap(int options);

    pid_t _id;
    std::optional<int> _status;
};

/// Has the kernel send SIGKILL to the calling process if, while this exists, it uses up that much processor time. Other
/// load on the machine does not count.
class ProcessorTimeLimit {
public:
    explicit ProcessorTimeLimit(std::chrono::microseconds limit);
    ProcessorTimeLimit(const ProcessorTimeLimit&) = delete;
    ProcessorTimeLimit& operator=(const ProcessorTimeLimit&) = delete;
    ~ProcessorTimeLimit();

private:
    timer_t _timer{};
};

/// A plain value that the test and its later children all see, however they end.
template <class T>
class SharedWithChildren {
public:
    SharedWithChildren() {
        void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        _value = new (memory) T();
    }
    SharedWithChildren(const SharedWithChildren&) = delete;
    SharedWithChildren& operator=(const SharedWithChildren&) = delete;
    ~SharedWithChildren() { munmap(_value, sizeof(T)); }

    T& operator*() const { return *_value; }
    T* operator->() const { return _value; }

private:
    T* _value;
};

}  // namespace tindrel
