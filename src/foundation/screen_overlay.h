#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "foundation/upward.h"

namespace tindrel {

/// What is drawn over every screen: toasts, flying coins, the covers and the top bar. `UIManager` answers. Without it
/// nothing shows and a cover takes no time. Every callback may be empty.
class ScreenOverlay : public Upward<ScreenOverlay> {
public:
    virtual void ShowToast(std::string_view /*message*/) {}

    /// Coins fly from a world position to the counter. It grants none.
    virtual void ShowRewardAnimation(Vec3 /*position*/, int /*count*/) {}

    /// The cover of a scene change. `onShowUp` runs once it is opaque, and `onComplete` after it has closed by itself.
    virtual void ShowSplashScreen(Callback onShowUp, Callback onComplete, bool isAutoClose) {
        CallIfSet(onShowUp);
        if (isAutoClose) CallIfSet(onComplete);
    }
    virtual void DisableSplashScreen(Callback callback) { CallIfSet(callback); }

    /// The cover of an interstitial ad. The callback runs once it is opaque.
    virtual void ShowSplash(bool /*isAutoClose*/, Callback callback) { CallIfSet(callback); }
    virtual void HideSplash(bool /*isFade*/, Callback callback) { CallIfSet(callback); }

    /// While blocked, the screen swallows all input.
    virtual void SetToggleBlockScreen(bool /*isBlock*/) {}

    virtual void ShowHeartTimer(bool /*isShow*/) {}

    /// The look that the loading screen chose for this run.
    virtual int ThemeIndex() const { return 0; }
    virtual bool IsEnableAltUI() const { return false; }
};

}  // namespace tindrel
