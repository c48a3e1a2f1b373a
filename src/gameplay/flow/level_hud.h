#pragma once

#include <string_view>

#include "engine/render/picture.h"
#include "foundation/upward.h"
#include "gameplay/flow/booster_state.h"

namespace tindrel {

/// What a level asks of its heads-up display. `GameUI` answers, and connects in its creation step.
class LevelHud : public Upward<LevelHud> {
public:
    virtual void OnUpdateUI() {}

    /// The bars slide in or out.
    virtual void AnimUIInGame(bool /*isIntro*/) {}

    /// The level's intro has ended: a hard level plays its banner.
    virtual void CheckHardLevelUI() {}

    /// A praise picture: one at random, or the last.
    virtual void ShowToast(bool /*isRandom*/) {}

    virtual void UpdateBoosterUI() {}

    /// The move booster may have gained a target.
    virtual void ActiveBooterMove() {}
    virtual void DisableEffectBooster() {}
    virtual void ShowBoosterDescription(BOOSTER_STATE /*booster*/, bool /*isShow*/, std::string_view /*description*/,
                                        std::string_view /*title*/, const Picture& /*icon*/) {}

    /// No button is the armed one any more.
    virtual void ClearBoosterInUse() {}
};

}  // namespace tindrel
