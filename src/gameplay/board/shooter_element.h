#pragma once

#include "gameplay/board/grid_element.h"

namespace tindrel {

class BoxCollider;
class ParticleEffect;

/// What the kinds of shooter have in common: each waits for something, hears of every shooter that is selected while
/// it waits, and keeps its figure awake or asleep to match.
class ShooterElement : public GridElement {
public:
    /// The one on the element's own node.
    BoxCollider& Collider() const;

protected:
    explicit ShooterElement(ElementKind kind) : GridElement(kind) {}

    void OnDestroy() override { StopListening(); }

    virtual void HandleShooterSelected(GridElement* /*element*/) {}
    void Listen();
    void StopListening();

    /// Gives the shooter the colour of its cell.
    void ShowColor();

    /// Shows at once whether it can go, and answers that. One that can begins to idle and raises its link.
    bool ShowStartLook();

    void Wake();

    /// Its kind's answer has changed, so its partner's may have too: the partner shows its own again.
    void ShowPartnerLook() const;

    /// Wakes the shooter and stops listening.
    void BecomeReady();

    /// Its cover is gone: it is ready, or else a target for the move booster.
    void BecomeUncovered();

    void StartIdle();
    void StopIdle() { StopRoutine(_idleRoutine); }
    void RaiseLink() const;

    /// Refuses a tap. Completing the tweens of `cover` ends the shake.
    void Shake(const Node& cover);

    /// Plays the effect and leaves it behind on the board.
    void PlayInPlace(ParticleEffect* effect) const;

    /// The other half of its pair, if that is a T.
    template <class T>
    T* Partner() const {
        return dynamic_cast<T*>(LinkedElement());
    }

private:
    GridElement* LinkedElement() const;

    RoutineRef _idleRoutine;
};

}  // namespace tindrel
