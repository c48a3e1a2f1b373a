#pragma once

#include "engine/scene/component.h"
#include "platform/reply.h"

namespace tindrel {

class Rect;
class Sequence;

/// Takes the icons of claimed rewards to their destinations, on unscaled time. It outlives the popup they came from,
/// and a destination may go meanwhile. When the last has landed it calls back, once, and destroys its node with them.
class RewardFlight final : public Component {
public:
    enum class Arrival { MATCH_SIZE, VANISH };

    explicit RewardFlight(Reply<> landed) : _landed(std::move(landed)) {}

    /// Takes the icon over; it sets off after `delay`. Without a destination it stays where it is.
    void Carry(Rect& icon, Rect* destination, float delay, Arrival arrival);

    /// Ends the flight now.
    void Land();

private:
    void OnCreate() override;

    /// Here, so that a game that quits in mid-flight calls back too.
    void OnDestroy() override { _landed(); }

    /// A game that has lost the focus may never get another frame.
    void OnFocus(bool /*hasFocus*/) override { Land(); }

    Reply<> _landed;
    Ref<Sequence> _sequence;
};

}  // namespace tindrel
