/*
 * Runs tweens by seeking them to a time: Seek waits out the delay, begins the tween once, plays
 * out the loops that have ended and shows where the current one stands. The Tweener adds each
 * frame's step to their time and drops those no longer running after the pass. Callbacks may kill
 * tweens or make new ones on the way, so Seek checks IsRunning again before it goes on.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/time.h"

namespace tindrel {

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, Loop loop) {
    // A count of 0 is raised to one loop.
    _loops = count == FOREVER ? FOREVER : std::max(count, 1);
    _loop = loop;
    return *this;
}

Tween& Tween::SetId(const Referable* id) {
    _id = id;
    return *this;
}

Tween& Tween::Unscaled() {
    _unscaled = true;
    return *this;
}

Tween& Tween::SpeedBased() {
    _speedBased = true;
    return *this;
}

Tween& Tween::OnStart(const Referable* owner, Callback callback) {
    _onStart = {owner, std::move(callback)};
    return *this;
}

Tween& Tween::OnComplete(const Referable* owner, Callback callback) {
    _onComplete = {owner, std::move(callback)};
    return *this;
}

void Tween::Complete() {
    if (_loops == FOREVER) Kill();
    // Infinity lies beyond the delay and all loops, so the tween begins if it has to and finishes
    // within this call. One killed above is no longer running and ignores it.
    Seek(std::numeric_limits<double>::infinity());
}

void Tween::Seek(double time) {
    if (!IsRunning() || time + Time::TOLERANCE < _delay) return;

    if (!std::exchange(_begun, true)) {
        Begin();
        // Begin has to come first, since the distance depends on the start value. Here _duration
        // still holds the speed: 6 units at 3 a second become 2 seconds.
        if (_speedBased) _duration = _duration > 0 ? Distance() / _duration : 0;
        if (_onStart.owner) CallIfSet(_onStart.call);
        if (!IsRunning()) return;
    }

    const double elapsed = std::max(time - _delay, 0.0);
    const auto loopEnd = [this] { return static_cast<double>(_duration) * (_loopsDone + 1); };
    const auto show = [this](float progress) {
        // Going back and forth, loops with an odd index run in reverse: progress 0.25 is shown as
        // 0.75.
        Show(_loop == Loop::BACK_AND_FORTH && _loopsDone % 2 == 1 ? 1 - progress : progress);
    };

    // One long step can end several loops, and each is shown at its end first. With a duration of
    // 1 and 3 loops, an elapsed 2.5 ends two loops and then shows 0.5.
    while (elapsed + Time::TOLERANCE >= loopEnd()) {
        show(1);
        if (!IsRunning()) return;
        // Without a duration the end of a loop never moves on, so such a tween finishes after one
        // pass even if it is set to FOREVER.
        if (++_loopsDone == _loops || _duration <= 0) {
            _finished = true;
            // Within a sequence it is only marked as finished, because the sequence may rewind it
            // for another loop.
            if (!_inSequence) Kill();
            if (_onComplete.owner) CallIfSet(_onComplete.call);
            return;
        }
        Rewind();
    }
    show(static_cast<float>(std::max(1 - (loopEnd() - elapsed) / _duration, 0.0)));
}

template <class Action>
void Tweener::ForEachRunning(const Action& action) {
    // By index and only up to here, because callbacks make more tweens.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        // A slot is null once a sequence has taken its tween. The reference passed on survives
        // growth of the vector, which moves only the pointers.
        if (_tweens[i] && _tweens[i]->IsRunning()) action(*_tweens[i]);
    }
}

void Tweener::Kill(const Referable* targetOrId) {
    // Tweens without an id hold a null one, which a null argument would otherwise match.
    if (!targetOrId) return;
    ForEachRunning([targetOrId](Tween& tween) {
        if (tween._target == targetOrId || tween._id == targetOrId) tween.Kill();
    });
}

void Tweener::Complete(const Referable* targetOrId) {
    if (!targetOrId) return;
    ForEachRunning([targetOrId](Tween& tween) {
        if (tween._target == targetOrId || tween._id == targetOrId) tween.Complete();
    });
}

void Tweener::Advance() {
    ForEachRunning([](Tween& tween) {
        const float step = tween._unscaled ? Time::UnscaledDelta() : Time::Delta();
        // While its clock stands still a tween is not sought at all, so even one of no duration
        // waits.
        if (step > 0) tween.Seek(tween._time += step);
    });
    std::erase_if(_tweens, [](const auto& tween) { return !tween || !tween->IsRunning(); });
}

std::size_t Tweener::Count() const {
    return std::ranges::count_if(_tweens, [](const auto& tween) { return tween && tween->IsRunning(); });
}

std::unique_ptr<Tween> Tweener::Take(Tween& tween) {
    const auto slot =
        std::find_if(_tweens.rbegin(), _tweens.rend(), [&](const auto& own) { return own.get() == &tween; });
    if (slot == _tweens.rend()) throw std::logic_error("A tween can be part of only one sequence");
    // The slot is left null and not erased, which keeps the indices of a pass in progress valid.
    return std::move(*slot);
}

}  // namespace tindrel
