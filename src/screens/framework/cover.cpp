/*
 * Fades a cover in and out, keeping callbacks in two lists until the cover is up or gone. A new
 * fade kills the running one, but the lists survive, so earlier callers still wait for their
 * answer.
 */
#include "screens/framework/cover.h"

#include "engine/ui/alpha_group.h"
#include "engine/ui/ui_tweens.h"

namespace tindrel {
namespace {

constexpr float FADE_SECONDS = 0.5f;

void CallAll(std::vector<Callback>& callbacks) {
    // The list is emptied first, so a callback may queue another without changing the one being
    // walked.
    for (const Callback& callback : std::exchange(callbacks, {})) CallIfSet(callback);
}

}  // namespace

void Cover::FadeIn(Callback whenUp) {
    _whenUp.push_back(std::move(whenUp));
    AlphaGroup& group = *Self().Get<AlphaGroup>();
    if (!Self().IsActiveSelf()) group.Alpha = 0;
    Self().SetActive(true);
    Self().MoveToLastSibling();
    Tweens::Kill(&group);
    Tweens::Fade(group, 1, FADE_SECONDS).Unscaled().OnComplete(this, [this] { CallAll(_whenUp); });
}

void Cover::FadeOut(float delay, Callback whenDown) {
    _whenDown.push_back(std::move(whenDown));
    // The callback just queued waits for a later `Remove`.
    if (!_whenUp.empty()) return;
    AlphaGroup& group = *Self().Get<AlphaGroup>();
    Tweens::Kill(&group);
    Tweens::Fade(group, 0, FADE_SECONDS).SetDelay(delay).Unscaled().OnComplete(this, [this] { Remove(); });
}

void Cover::Remove() {
    if (!_whenUp.empty()) return;
    Tweens::Kill(Self().Get<AlphaGroup>());
    Self().SetActive(false);
    CallAll(_whenDown);
}

}  // namespace tindrel
