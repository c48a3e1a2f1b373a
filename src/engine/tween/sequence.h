#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace tindrel {

/// Tweens and calls on one time line. It takes over the tweens it is given, which must be fully set up by then, and
/// its time base rules them. It can loop only by restarting.
class Sequence final : public Tween {
public:
    explicit Sequence(const Referable& target) : Tween(target, 0) {}

    /// After everything so far.
    Sequence& Append(Tween& tween) { return Insert(_duration, tween); }
    Sequence& AppendInterval(float seconds);

    /// The call may use the sequence's target, which it never outlives.
    Sequence& AppendCallback(Callback callback) { return InsertCallback(_duration, std::move(callback)); }

    /// Together with the tween before it.
    Sequence& Join(Tween& tween) { return Insert(_lastStart, tween); }

    Sequence& Insert(float at, Tween& tween);
    Sequence& InsertCallback(float at, Callback callback);

private:
    struct Entry {
        float start;
        std::unique_ptr<Tween> tween;
    };

    void Show(float progress) override;
    void Rewind() override;

    std::vector<Entry> _entries;  ///< By start.
    float _lastStart = 0;
};

}  // namespace tindrel
