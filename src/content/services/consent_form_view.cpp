/*
 * Shows the privacy question over a dimmed screen and passes on one yes or no. Both buttons lead
 * to `Close`, which takes the form away and calls the answer given to `BuildConsentForm`. The
 * panel alone is handed to the view, because it pops in while the backdrop stays still.
 */
#include "content/services/consent_form_view.h"

#include "content/kit/panel.h"
#include "engine/tween/tweens.h"

namespace tindrel {
namespace {

using namespace Kit;

constexpr Rgba DIMMED = NIGHT.WithAlpha(0.8f);
constexpr Rgba SMALL_PRINT = Hex(0x6B6794);
constexpr float POP_FROM_SCALE = 0.8f;
constexpr float POP_SECONDS = 0.3f;

}  // namespace

void ConsentFormView::OnCreate() {
    _parts.panel->SetLocalScale(POP_FROM_SCALE);
    // Overshoots full size a little before settling, and runs on unscaled time, so a paused game
    // does not hold it up.
    Tweens::Scale(*_parts.panel, 1, POP_SECONDS).SetEase(Ease::OUT_BACK).Unscaled();
}

void ConsentFormView::Close(bool accepted) {
    Self().Destroy();
    // The answer is cleared before it is called, so a second press finds nothing to call. It is
    // read after `Destroy`, which must therefore not free this component at once.
    CallIfSet(std::exchange(_answer, nullptr), accepted);
}

ConsentFormView& BuildConsentForm(Node& root, ConsentFormView::Answer answer) {
    root.Name = "ConsentForm";
    Node& screen = AddCanvas(root, "Canvas", Order::SERVICES).Self();
    AddBackdrop(screen, DIMMED);
    Node& panel = AddPanel(screen, {.title = "Your privacy", .height = 1300, .tone = Tone::PURPLE});

    AddRays(panel, At(0, 350, 420, 420), GOLD);
    KeepBobbing(AddImage(panel, At(0, 350), "ui/piglet_pink").Self(), {0, 8}, 2);
    AddImage(panel, At(135, 265), "ui/shield");

    AddLabel(panel, At(0, 135, 740, 0), "May we show you ads?", Plain(66));
    AddParagraph(panel, At(0, 30, 640, 120), "Watching one can earn you coins, lives and boosters.", Plain(48));
    AddParagraph(panel, At(0, -100, 700, 105), "If you decline you will see no ads, and can still play every level.",
                 Plain(42, SMALL_PRINT));

    Button& accept = AddButton(panel, At(0, -265, 620, 160), Tone::GREEN, {.text = "Accept"});
    Button& decline = AddButton(panel, At(0, -450, 620, 160), Tone::BLUE, {.text = "Decline"});

    ConsentFormView& view = root.Add<ConsentFormView>(ConsentFormView::Parts{.panel = panel}, std::move(answer));
    accept.Bind<&ConsentFormView::OnClickAccept>(view);
    decline.Bind<&ConsentFormView::OnClickDecline>(view);
    return view;
}

}  // namespace tindrel
