/*
 * Drives tweens along one time line by seeking each to the sequence's time less its own start.
 * Insert takes them over from the Tweener and keeps them sorted, Show moves them forward, and
 * Rewind readies them for another loop.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/tween/tweens.h"

namespace tindrel {

Sequence& Sequence::AppendInterval(float seconds) {
    _duration += seconds;
    return *this;
}

Sequence& Sequence::Insert(float at, Tween& tween) {
    if (tween._loops == FOREVER) throw std::logic_error("A tween without an end cannot be part of a sequence");
    tween._inSequence = true;
    _lastStart = at;
    _duration = std::max(_duration, at + tween.TotalSeconds());
    // The upper bound puts a tween after those with the same start, so these run in the order of
    // insertion.
    _entries.insert(std::ranges::upper_bound(_entries, at, {}, &Entry::start), {at, Tweener::Get().Take(tween)});
    return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback callback) {
    // A tween of no duration finishes at its first Seek, and its completion makes the call.
    return Insert(at, Tweens::Progress(*_target, 0, [](float) {}).OnComplete(_target, std::move(callback)));
}

void Sequence::Show(float progress) {
    // Infinity at the end keeps rounding from leaving a tween just short of its finish.
    const double time = progress < 1 ? progress * _duration : std::numeric_limits<double>::infinity();
    for (const Entry& entry : _entries) {
        // A callback of the entry before may have killed the sequence or its target.
        if (!IsRunning()) return;
        entry.tween->Seek(time - entry.start);
    }
}

void Sequence::Rewind() {
    // Backwards, so that where several tweens change one value, the earliest restores it last.
    std::for_each(_entries.rbegin(), _entries.rend(), [](const Entry& entry) {
        Tween& tween = *entry.tween;
        tween._finished = false;
        tween._loopsDone = 0;
        tween.Rewind();
        // An inner sequence has just rewound its own tweens; showing it would make its first calls too early.
        if (tween.IsRunning() && tween._begun && !dynamic_cast<Sequence*>(&tween)) tween.Show(0);
    });
}

}  // namespace tindrel
