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
    Tweens::Scale(*_parts.panel, 1, POP_SECONDS).SetEase(Ease::OUT_BACK).Unscaled();
}

void ConsentFormView::Close(bool accepted) {
    Self().Destroy();
    CallIfSet(std::exchange(_answer, nullptr), accepted);
}

ConsentFormView& BuildConsentForm(Node& root, ConsentFormView::Answer answer) {
    root.Name = "ConsentForm";
    Node& screen = AddCanvas(root, "Canvas", Order::SERVICES).Self();
    AddBackdrop(screen, DIMMED);
    Node& panel = AddPanel(screen, {.title = "Your privacy", .height = 1240, .tone = Tone::PURPLE});

    AddRays(panel, At(0, 320, 420, 420), GOLD);
    KeepBobbing(AddImage(panel, At(0, 320), "ui/piglet_pink").Self(), {0, 8}, 2);
    AddImage(panel, At(135, 235), "ui/shield");

    AddParagraph(panel, At(0, 50, 740, 160),
                 "May we show you ads? Watching one can earn you coins, lives and boosters.", Plain(50));
    AddParagraph(panel, At(0, -105, 740, 110), "If you decline you will see no ads, and can still play every level.",
                 Plain(42, SMALL_PRINT));

    Button& accept = AddButton(panel, At(0, -270, 620, 160), Tone::GREEN, {.text = "Accept"});
    Button& decline = AddButton(panel, At(0, -445, 620, 160), Tone::BLUE, {.text = "Decline"});

    ConsentFormView& view = root.Add<ConsentFormView>(ConsentFormView::Parts{.panel = panel}, std::move(answer));
    accept.Bind<&ConsentFormView::OnClickAccept>(view);
    decline.Bind<&ConsentFormView::OnClickDecline>(view);
    return view;
}

}  // namespace tindrel
