#pragma once

/// Tweens change a value over time. They start by themselves, end by themselves and die with their target:
///
///     Tweens::Scale(panel, 1, 0.4f).SetEase(Ease::OUT_BACK).Unscaled().OnComplete(this, [this] { Open(); });
///
/// The functions in tweens.h make them. Keep one as a Ref<Tween>, which is empty once it is over.

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/tween/ease.h"

namespace tindrel {

class Tween : public Referable {
public:
    static constexpr int FOREVER = -1;
    enum class Loop { RESTART, BACK_AND_FORTH };

    /// OUT_QUAD unless set.
    Tween& SetEase(Ease ease);

    /// The start value is taken when the delay ends.
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, Loop loop = Loop::RESTART);

    /// A second object by which the tween can be killed or completed.
    Tween& SetId(const Referable* id);

    /// Goes on while game time stands still.
    Tween& Unscaled();

    /// The duration given was a speed, in units a second.
    Tween& SpeedBased();

    /// A callback is dropped if its owner has gone.
    Tween& OnStart(const Referable* owner, Callback callback);
    Tween& OnComplete(const Referable* owner, Callback callback);

    /// Stops where it stands, with no callback.
    void Kill() { Expire(); }

    /// Jumps to the end and calls back. A tween without an end is killed.
    void Complete();

protected:
    Tween(const Referable& target, float duration) : _target(target), _duration(duration) {}

    /// Takes the start value.
    virtual void Begin() {}

    /// How far there is to go, once begun.
    virtual float Distance() const { return 1; }

    /// Shows the state at `progress`, from 0 to 1 over one loop.
    virtual void Show(float progress) = 0;

    /// Returns to the start for another loop.
    virtual void Rewind() {}

    float EasedAt(float progress) const { return Eased(_ease, progress); }

private:
    friend class Sequence;
    friend class Tweener;

    struct OwnedCallback {
        Ref<const Referable> owner;
        Callback call;
    };

    /// Moves to that many seconds after the tween's creation.
    void Seek(double time);
    bool IsRunning() const { return IsAlive() && _target && !_finished; }
    float TotalSeconds() const { return _delay + _duration * static_cast<float>(_loops); }

    Ref<const Referable> _target;
    Ref<const Referable> _id;
    OwnedCallback _onStart;
    OwnedCallback _onComplete;
    double _time = 0;
    float _duration;
    float _delay = 0;
    int _loops = 1;
    int _loopsDone = 0;
    Loop _loop = Loop::RESTART;
    Ease _ease = Ease::OUT_QUAD;
    bool _unscaled = false;
    bool _speedBased = false;
    bool _begun = false;
    bool _finished = false;
    bool _inSequence = false;
};

/// Owns and advances the tweens of the running game, in the order in which they were made.
class Tweener : public Service<Tweener> {
public:
    template <class T, class... Args>
    T& Start(Args&&... args) {
        return static_cast<T&>(*_tweens.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    void Reserve(std::size_t tweens) { _tweens.reserve(tweens); }

    /// Both act on the tweens whose target or id is that object. Those within a sequence answer only to it.
    void Kill(const Referable* targetOrId);
    void Complete(const Referable* targetOrId);

    void Advance();

    std::size_t Count() const;

private:
    friend class Sequence;

    std::unique_ptr<Tween> Take(Tween& tween);

    template <class Action>
    void ForEachRunning(const Action& action);

    std::vector<std::unique_ptr<Tween>> _tweens;  ///< Null where a sequence has taken one.
};

}  // namespace tindrel
