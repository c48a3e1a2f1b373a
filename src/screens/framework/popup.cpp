/*
 * Shows and hides popups and pauses the game under them. `IsAllowClick` is the gate: a show or
 * hide closes it and the end of its animation opens it, so shows and `OnClickHide` in between are
 * ignored. The two ways in start from `Reset`, and the two ways out build on `BeginHide`, which
 * deactivates the node at the end. The animations carry this popup as their id, so `Interrupt` can
 * stop them together.
 */
#include "screens/framework/popup.h"

#include "engine/core/time.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/text_utils.h"
#include "screens/framework/feedback.h"
#include "screens/framework/ui_manager.h"
#include "services/sdk/mediation_manager.h"

namespace tindrel {
namespace {

constexpr float POP_SECONDS = 0.4f;
constexpr float FADE_SECONDS = 0.3f;
constexpr float FADED_SCALE = 1.5f;

}  // namespace

std::string Popup::ReportedName() const {
    // `typeid` on the object gives the derived class, so a popup is reported under its own type.
    return Utils::ToSnakeCase(TypeName(typeid(*this)));
}

void Popup::OnShow() {
    if (!IsAllowClick) return;
    IsAllowClick = false;
    Reset();
    Self().MoveToLastSibling();
    // `Reset` made the panel transparent, and this entrance animates only the panel's scale.
    _shell.panel->Alpha = 1;
    Showing(Tweens::Scale(_shell.panel->Self(), _shell.targetScale, POP_SECONDS))
        .SetEase(Ease::OUT_BACK)
        .OnComplete(this, [this] { IsAllowClick = true; });
    Showing(Tweens::Fade(*_shell.mask, _shell.targetAlpha, POP_SECONDS));
}

void Popup::OnFadeIn() {
    if (!IsAllowClick) return;
    IsAllowClick = false;
    Reset();
    Showing(Tweens::Scale(_shell.panel->Self(), _shell.targetScale, FADE_SECONDS).From(Vec3(FADED_SCALE)))
        .SetEase(Ease::OUT_SINE)
        .OnComplete(this, [this] { IsAllowClick = true; });
    Showing(Tweens::Fade(*_shell.panel, 1, FADE_SECONDS));
    Showing(Tweens::Fade(*_shell.mask, _shell.targetAlpha, FADE_SECONDS));
}

void Popup::OnClickHide(bool isFade, Callback callback) {
    if (!IsAllowClick) return;
    PlayButtonSound();
    VibrateLightest();
    // Time may resume as the hide begins, not when it ends.
    if (_shell.isPause) EndPause();
    if (isFade) {
        OnFadeOut(std::move(callback));
    } else {
        OnHide(std::move(callback));
    }
}

void Popup::OnFadeOut(Callback callback) {
    BeginHide(std::move(callback))
        .Join(Tweens::Scale(_shell.panel->Self(), FADED_SCALE, FADE_SECONDS).SetEase(Ease::OUT_SINE))
        .Join(Tweens::Fade(*_shell.panel, 0, FADE_SECONDS))
        .Join(Tweens::Fade(*_shell.mask, 0, FADE_SECONDS))
        .Unscaled();
}

void Popup::OnHide(Callback callback) {
    BeginHide(std::move(callback))
        .Join(Tweens::Scale(_shell.panel->Self(), 0.0f, FADE_SECONDS).SetEase(Ease::IN_BACK))
        .Join(Tweens::Fade(*_shell.mask, 0, FADE_SECONDS))
        .Unscaled();
}

bool Popup::Dismiss(bool isFade) {
    if (_hide || !Self().IsActive()) return false;
    // Opens the gate, since a popup still on its way in would otherwise ignore `OnClickHide`.
    Interrupt();
    OnClickHide(isFade);
    return true;
}

void Popup::Reset() {
    _shell.mask->Color.a = 0;
    _shell.panel->Alpha = 0;
    _shell.panel->Self().SetLocalScale(0.0f);
    Rect::Of(Self().SetLocalScale(1.0f)).SetPlace(Whole());
}

void Popup::Interrupt() {
    // Read before the kill, which ends the hide that `_hide` refers to.
    const bool wasHiding = _hide;
    Tweens::Kill(this);
    IsAllowClick = true;
    // Its hide has already ended the pause, so it must go through the enable step again.
    if (wasHiding) Self().SetActive(false);
}

void Popup::OnEnable() {
    if (const auto manager = UIManager::Instance()) manager->IsShowPopup = true;
    if (_shell.isPause) Time::SetScale(0);
}

void Popup::OnDisable() {
    if (UIManager::IsValid()) UIManager::Instance()->IsShowPopup = false;
}

void Popup::WatchAd(std::string_view placement, Callback onEarned) {
    // A panel already switched off, as it is while an ad is pending, makes a second tap do
    // nothing.
    if (!std::exchange(_shell.panel->Interactable, false)) return;
    // Holds the panel and not `this`, and does nothing if the panel is gone when the answer comes.
    const auto answer = [panel = _shell.panel, onEarned = std::move(onEarned)](bool isEarned) {
        if (!panel) return;
        panel->Interactable = true;
        if (isEarned) onEarned();
    };
    QuorvaneSDK::MediationManager::Instance()->ShowRewarded(placement, answer);
}

void Popup::EndPause() const {
    for (const auto& [name, other] : UIManager::Instance()->OpenPopups()) {
        // With two pausing popups open, hiding one leaves time at 0; hiding the other as well sets
        // it to 1.
        if (other != this && other->_shell.isPause && !other->_hide) return;
    }
    Time::SetScale(1);
}

Tween& Popup::Showing(Tween& tween) {
    // Unscaled, as a pausing popup sets the time scale to 0 and would freeze its own entrance.
    return tween.Unscaled().SetId(this);
}

Sequence& Popup::BeginHide(Callback callback) {
    IsAllowClick = false;
    Sequence& hide = Tweens::NewSequence(*this);
    _hide = hide.SetId(this).OnComplete(this, [this, callback = std::move(callback)] {
        // Set before the callback, which could not show this popup again while the gate is closed.
        IsAllowClick = true;
        Self().SetActive(false);
        CallIfSet(callback);
    });
    return hide;
}

}  // namespace tindrel
