/*
 * Drives coroutines from frame to frame. Each RunningRoutine keeps a stack of the routines
 * awaiting one another, and Resume runs the innermost until it begins a Wait, which records when
 * to go on. Stopping only marks an entry; DropStopped removes it later, so the resume loops can
 * keep their indexes.
 */
#include "engine/scene/routine.h"

#include <algorithm>

#include "engine/core/time.h"

namespace tindrel {
namespace {

double Clock(Wait::Kind kind) {
    return kind == Wait::Kind::GAME_TIME ? Time::Now() : Time::Real();
}

}  // namespace

void Routine::await_suspend(Handle caller) const {
    caller.promise().running->Enter(_handle);
}

void Wait::await_suspend(Routine::Handle routine) const {
    RunningRoutine& running = *routine.promise().running;
    running._waitsFor = kind;
    running._dueTime = Clock(kind) + seconds - Time::TOLERANCE;
    // An end-of-frame wait begun during frame 8, with 7 the last ended, is due at 8; begun while
    // frame 8 is ending, it is due at 9.
    running._dueFrame = (kind == Kind::END_OF_FRAME ? Routines::Get()._lastEndedFrame : Time::Frame()) + 1;
}

RunningRoutine::RunningRoutine(const Component& owner, Routine routine)
    : _owner(&owner), _outermost(std::move(routine)) {
    Enter(_outermost._handle);
}

void RunningRoutine::Enter(Routine::Handle routine) {
    routine.promise().running = this;
    _calls.push_back(routine);
}

void RunningRoutine::Resume() {
    // Each pass has three outcomes: a finished routine is popped and its caller goes on, a newly
    // awaited one is on top and runs next, or an unchanged top has begun a Wait.
    while (IsAlive()) {
        const Routine::Handle innermost = _calls.back();
        try {
            innermost.resume();
        } catch (...) {
            // The exception goes straight to whoever called Resume; the awaiting routines in
            // `_calls` cannot catch it.
            Stop();
            throw;
        }
        if (innermost.done()) {
            _calls.pop_back();
            if (_calls.empty()) Stop();
        } else if (_calls.back() == innermost) {
            return;
        }
    }
}

RoutineRef Routines::Start(const Component& owner, Routine routine) {
    // On the heap, as promises keep its address and `_running` may grow while the routine's first
    // step starts others.
    RunningRoutine& running = *_running.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    running.Resume();
    return running;
}

void Routines::StopAllOf(const Component& owner) {
    for (const auto& running : _running) {
        if (running->_owner == &owner) running->Stop();
    }
}

void Routines::ResumeDue() {
    // By index and only up to here: a routine may start others, which have run to their first wait already.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        RunningRoutine& running = *_running[i];
        if (running._waitsFor == Wait::Kind::END_OF_FRAME || Time::Frame() < running._dueFrame) continue;
        if (Clock(running._waitsFor) >= running._dueTime) running.Resume();
    }
}

void Routines::ResumeEndOfFrame() {
    _lastEndedFrame = Time::Frame();
    // By index and only up to here, as above.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        RunningRoutine& running = *_running[i];
        if (running._waitsFor == Wait::Kind::END_OF_FRAME && Time::Frame() >= running._dueFrame) running.Resume();
    }
}

void Routines::DropStopped() {
    std::erase_if(_running, [](const auto& running) { return !running->IsAlive(); });
}

std::size_t Routines::Count() const {
    return std::ranges::count_if(_running, [](const auto& running) { return running->IsAlive(); });
}

}  // namespace tindrel
