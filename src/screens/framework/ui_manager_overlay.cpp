/*
 * Draws what lies above the popups: toasts, flying reward coins, the two covers and the input
 * blocker. Each cover fades in, runs its callback once it is up, and then leaves by itself or
 * waits to be told. Coins are taken from a pool and go back to it when they land.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/copy_look.h"
#include "engine/ui/rect.h"
#include "foundation/sfx_manager.h"
#include "screens/framework/cover.h"
#include "screens/framework/feedback.h"
#include "screens/framework/toast.h"
#include "screens/framework/ui_manager.h"

namespace tindrel {
namespace {

constexpr float TOAST_RISE = 300;
constexpr float TOAST_SECONDS = 2;
constexpr float TOAST_GATE_SECONDS = 0.6f;

constexpr int FEWEST_COINS = 3;
constexpr int MOST_COINS = 10;
constexpr float COIN_SCATTER = 0.5f;
constexpr float COIN_STAGGER = 0.05f;
constexpr float COIN_FLIGHT_SECONDS = 0.75f;
constexpr float COIN_SWELL = 2;
constexpr float COIN_SWELL_SECONDS = 0.2f;

constexpr float COVER_HOLD_SECONDS = 1;
constexpr float AD_COVER_HOLD_SECONDS = 0.2f;

}  // namespace

void UIManager::ShowToast(std::string_view message) {
    // Reads and shuts the gate in one step. A message that comes within 0.6 s of the last one
    // shown is dropped, not queued.
    if (!std::exchange(_allowToast, false)) return;
    Instantiate(_parts.toast, _parts.overlay).ShowToast(message, TOAST_RISE, TOAST_SECONDS);
    After(RealSeconds(TOAST_GATE_SECONDS), [this] { _allowToast = true; });
}

void UIManager::ShowRewardAnimation(Vec3 position, int count) {
    const Vec3 target = CoinPos();
    // The number of coins is for show: a count of 1 sends 3, 7 sends 7 and 500 sends 10. The
    // balance is not changed here.
    for (int i = 0; i < std::clamp(count, FEWEST_COINS, MOST_COINS); ++i) {
        Node& coin = TakeCoin();
        const Vec3 start = position + Vec3(Random::InsideUnitCircle() * COIN_SCATTER, 0);
        coin.SetLocalScale(0.0f).SetPosition(start);

        // Both points lie 1 below an end of the flight. From (0, 0) to (4, 6), `dip` is (2, -1)
        // and `approach` is (4, 5), so the coin sinks first and reaches the target from below.
        const Vec3 dip((target.x + start.x) / 2, start.y - 1, 0);
        const Vec3 approach(target.x, target.y - 1, 0);
        // Each coin swells for 0.2 s and shrinks for the remaining 0.55 s, landing at normal size.
        // Coins start 0.05 s apart, so the tenth leaves at 0.45 s and lands at 1.2 s.
        Tweens::NewSequence(coin)
            .Join(Tweens::Path(coin, target, dip, approach, COIN_FLIGHT_SECONDS).SetEase(Ease::IN_SINE))
            .Join(Tweens::Scale(coin, COIN_SWELL, COIN_SWELL_SECONDS))
            .Insert(COIN_SWELL_SECONDS, Tweens::Scale(coin, 1.0f, COIN_FLIGHT_SECONDS - COIN_SWELL_SECONDS))
            .SetDelay(COIN_STAGGER * static_cast<float>(i))
            .Unscaled()
            .OnComplete(this, [this, &coin] {
                // The coin goes back to the pool switched off; `TakeCoin` switches it on again.
                coin.SetActive(false);
                _coinPool.emplace_back(coin);
                VibrateLightest();
                SFXManager::Instance()->PlaySound(Configs::SOUND_INDEX::COIN_EARN);
            });
    }
}

// Copies the top bar's coin when the pool is empty, so the pool grows to the largest number of
// coins that were in flight together.
Node& UIManager::TakeCoin() {
    if (_coinPool.empty()) return CopyLook(Coin().Self(), Overlay());
    Node& coin = *_coinPool.front();
    _coinPool.pop_front();
    coin.SetActive(true);
    coin.MoveToLastSibling();
    return coin;
}

// With `isAutoClose` false the cover stays up until `DisableSplashScreen`, and `onComplete` is not
// called.
void UIManager::ShowSplashScreen(Callback onShowUp, Callback onComplete, bool isAutoClose) {
    _parts.splashScreen->FadeIn([=, this] {
        CallIfSet(onShowUp);
        if (isAutoClose) _parts.splashScreen->FadeOut(COVER_HOLD_SECONDS, onComplete);
    });
}

void UIManager::DisableSplashScreen(Callback callback) {
    _parts.splashScreen->FadeOut(0, std::move(callback));
}

// The flag is set before the fade starts, so a `HideSplash` that arrives halfway can clear it and
// be noticed when the fade ends.
void UIManager::ShowSplash(bool isAutoClose, Callback callback) {
    _isShowSplash = true;
    _parts.adScreen->FadeIn([=, this] {
        CallIfSet(callback);
        if (isAutoClose) HideSplash(true, {});
        // It was told to go while it was still coming up.
        if (!_isShowSplash) _parts.adScreen->FadeOut(AD_COVER_HOLD_SECONDS, {});
    });
}

void UIManager::HideSplash(bool isFade, Callback callback) {
    // A second call finds the flag already cleared and returns without running its callback. The
    // callback of the first runs before the cover starts to leave.
    if (!std::exchange(_isShowSplash, false)) return;
    CallIfSet(callback);
    if (isFade) {
        _parts.adScreen->FadeOut(AD_COVER_HOLD_SECONDS, {});
    } else {
        _parts.adScreen->Remove();
    }
}

void UIManager::SetToggleBlockScreen(bool isBlock) {
    // Game time takes the blocker down. Over a popup that has just stopped time, it would stay for ever.
    _parts.blockScreen->SetActive(isBlock && Time::Scale() > 0);
}

bool UIManager::IsInputBlocked() const {
    return _parts.blockScreen->IsActive() || _parts.splashScreen->Self().IsActive() ||
           _parts.adScreen->Self().IsActive();
}

}  // namespace tindrel
