#pragma once

#include "foundation/upward.h"

namespace tindrel {

/// The popups that a level opens. `UIManager` answers.
class LevelPopups : public Upward<LevelPopups> {
public:
    /// The won level is still loaded during this call.
    virtual void ShowWinView() {}
    virtual void ShowNoSpacePopup() {}
    virtual void ShowLoseGameView() {}
    virtual void ShowUnstuckGridPopup() {}
    virtual void ShowRateView() {}

    /// Hides the booster offer with a fade. False when it was not open.
    virtual bool CloseGetView() { return false; }
};

}  // namespace tindrel
