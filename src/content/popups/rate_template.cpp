/*
 * Builds the popup that asks for a rating: a swaying piglet in front of rays, under an arch of
 * five stars, with a rate button and a close button. Both buttons are bound through `BindTracked`
 * once the view exists.
 */
#include "content/popups/rate_template.h"

#include "content/kit/ornaments.h"
#include "content/popups/popup_shell.h"

namespace tindrel {

using namespace Kit;

namespace {

/// Five in an arch, which hop in a wave.
void AddStars(Node& panel) {
    // The square of the slot bends the row: heights are 290 in the middle, 268 beside it and 202
    // at the ends, with tilts from 24 to -24 degrees. The spot holds place and tilt, which leaves
    // the star free to hop. The last argument falls from 0.6 to 0.4 across the row, so the stars
    // are out of step.
    for (const float slot : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
        Node& spot = AddRect(panel, At(slot * 140, 290 - 22 * slot * slot)).SetLocalRotation(Euler(0, 0, -12 * slot));
        Node& star = AddImage(spot, At(0, 0, 150, 150).WithPivot(Anchor::BOTTOM), "ui/star").Self();
        KeepHopping(star, 24, 2.4f, 0.5f - 0.05f * slot);
    }
}

}  // namespace

RateView& BuildRateView(Node& root) {
    const auto [shell, panel] =
        AddDialog(root, {.title = "Having fun?", .height = 1180, .tone = Tone::PURPLE}, Pause::NO);
    AddRays(panel, At(0, 70, 600, 600), GOLD.WithAlpha(0.8f));
    KeepSwaying(AddImage(panel, At(0, 70), "ui/piglet_cheer").Self(), 4, 2.4f);
    AddStars(panel);
    AddParagraph(panel, At(0, -215, 760, 150), "Tell us what you think.\nA rating helps the piglets a lot!");

    auto& view = root.Add<RateView>(shell);
    Button& rate = AddButton(panel, At(0, -400, 560, 160), Tone::GREEN, {.before = "ui/star", .text = "Rate"});
    Button& close = AddCloseButton(panel);
    BindTracked<&RateView::OnRate>(rate, view, PopupDataTracking::TRIGGER_BUTTON::CONFIRM);
    BindTracked<&RateView::OnClickClose>(close, view, PopupDataTracking::TRIGGER_BUTTON::CLOSE);
    return view;
}

}  // namespace tindrel
