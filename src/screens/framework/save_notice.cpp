/*
 * Polls the store once a frame and turns each change between saving and not saving into a pill
 * that pops in, stays up while saving fails, and fades out by itself once saving works again. The
 * same poll hands troubles to the trouble view, and hides the pill's place while that view is up.
 */
#include "screens/framework/save_notice.h"

#include "engine/core/store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "screens/framework/save_trouble_view.h"

namespace tindrel {
namespace {

constexpr float FADE_SECONDS = 0.3f;
constexpr float POP_SCALE = 1.08f;
constexpr float POP_SECONDS = 0.15f;

}  // namespace

void SaveNotice::OnStart() {
    _parts.group->Self().SetActive(false);
}

void SaveNotice::OnUpdate() {
    const Store& store = Store::Get();
    const bool isSaving = store.IsSaving();
    // `_isSaving` starts out true, so a launch with a working store shows nothing, and one that
    // cannot save shows the bad news on the first update.
    if (std::exchange(_isSaving, isSaving) != isSaving) Show(isSaving);
    // A kind at a time, and again after a relaunch, until each has been read.
    if (!store.Troubles().empty() && !_parts.trouble->Self().IsActive()) _parts.trouble->Tell(store.TroublesOfAKind());
    // Half hidden behind the dialog, it would only look out of place.
    _parts.place->SetActive(!_parts.trouble->Self().IsActive());
}

void SaveNotice::Show(bool isSaving) {
    AlphaGroup& group = *_parts.group;
    Node& notice = group.Self();
    // A change may come while the last one still animates. A fade-out left running would switch
    // the new notice off at its end.
    Tweens::Kill(&group);
    Tweens::Kill(&notice);
    StopAllRoutines();

    _parts.text->SetText(std::string(isSaving ? SAVING_AGAIN : NOT_SAVING));
    _parts.warning->SetActive(!isSaving);
    _parts.check->SetActive(isSaving);
    notice.SetActive(true);
    notice.SetLocalScale(1.0f);
    Tweens::Fade(group, 1, FADE_SECONDS).Unscaled();
    Tweens::NewSequence(notice)
        .Append(Tweens::Scale(notice, POP_SCALE, POP_SECONDS).SetEase(Ease::OUT_SINE))
        .Append(Tweens::Scale(notice, 1.0f, POP_SECONDS).SetEase(Ease::IN_SINE))
        .Unscaled();
    if (!isSaving) return;

    After(RealSeconds(SAVING_AGAIN_SECONDS), [this, &group] {
        Tweens::Fade(group, 0, FADE_SECONDS).Unscaled().OnComplete(this, [&group] { group.Self().SetActive(false); });
    });
}

}  // namespace tindrel
