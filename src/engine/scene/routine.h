#pragma once

/// Routines: coroutines that a component runs over several frames.
///
///     Routine Door::Close() {
///         co_await Seconds(0.5f);
///         co_await Slam();  // another routine
///     }
///     ...
///     _closing = Run(Close());
///
/// A routine outlives the call that made it, so it takes its parameters by value and is never a lambda.

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace tindrel {

class Component;
class RunningRoutine;

/// A routine that has not begun. Hand it to `Component::Run`, or await it from another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { throw; }

        RunningRoutine* running = nullptr;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle caller) const;
    void await_resume() const noexcept {}

private:
    friend class RunningRoutine;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// What a routine waits for. No wait but the end of the frame is over in the frame in which it began.
struct Wait {
    enum class Kind { GAME_TIME, REAL_TIME, END_OF_FRAME };

    Kind kind = Kind::GAME_TIME;
    double seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

/// Ends on the first frame at or past that much game time.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::GAME_TIME, seconds};
}
inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::REAL_TIME, seconds};
}
inline Wait NextFrame() {
    return RealSeconds(0);
}

/// Begun at the end of a frame, it lasts until the end of the next.
inline Wait EndOfFrame() {
    return {Wait::Kind::END_OF_FRAME};
}

/// A routine under way, with those it is awaiting.
class RunningRoutine final : public Referable {
public:
    RunningRoutine(const Component& owner, Routine routine);

    /// From inside the routine itself, it ends at its next wait.
    void Stop() { Expire(); }

private:
    friend class Routine;
    friend class Routines;
    friend struct Wait;

    void Enter(Routine::Handle routine);
    void Resume();

    const Component* _owner;
    Routine _outermost;
    std::vector<Routine::Handle> _calls;  ///< The innermost last.
    Wait::Kind _waitsFor = Wait::Kind::GAME_TIME;
    double _dueTime = 0;
    std::int64_t _dueFrame = 0;
};

/// Empty once the routine has ended or was stopped.
using RoutineRef = Ref<RunningRoutine>;

/// Stops the routine, if it still runs.
inline void StopRoutine(const RoutineRef& routine) {
    if (routine) routine->Stop();
}

/// Resumes the routines whose wait is over, in the order in which they were started.
class Routines : public Service<Routines> {
public:
    RoutineRef Start(const Component& owner, Routine routine);
    void StopAllOf(const Component& owner);

    void ResumeDue();
    void ResumeEndOfFrame();

    /// Unwinds the routines that are over. Their locals may still use their component, so its memory must outlast this.
    void DropStopped();

    std::size_t Count() const;

private:
    friend struct Wait;

    std::vector<std::unique_ptr<RunningRoutine>> _running;
    std::int64_t _lastEndedFrame = -1;
};

}  // namespace tindrel
