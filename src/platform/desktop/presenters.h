#pragma once

/// What the desktop's services ask the game to draw. They look for a component in the world that implements these.

#include <functional>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace tindrel {

/// The house ad that is on screen. It goes when the ad is over, and its picture with it.
struct HouseAd : Referable {
    bool isRewarded = false;
    double duration = 0;  ///< Seconds until it has been watched to its end.
    double secondsLeft = 0;
    Callback close;
};

class HouseAdPresenter {
public:
    /// Covers the game for as long as the ad lives.
    virtual void Present(Ref<const HouseAd> ad) = 0;

protected:
    ~HouseAdPresenter() = default;
};

class ConsentPresenter {
public:
    /// Covers the game with the form until the player has answered.
    virtual void Ask(std::function<void(bool accepted)> answer) = 0;

protected:
    ~ConsentPresenter() = default;
};

}  // namespace tindrel
