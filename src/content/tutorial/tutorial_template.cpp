#include "content/tutorial/tutorial_template.h"

#include "content/kit/widgets.h"
#include "screens/tutorial/hand_tut.h"
#include "screens/tutorial/highlight_overlay.h"
#include "screens/tutorial/mask_overlay.h"

namespace tindrel {

using namespace Kit;

namespace {

constexpr float MASK_ALPHA = 0.68f;

/// It grows and shrinks about its fingertip, which stays short of the target so as not to hide it.
HandTut& BuildHand(Node& root) {
    Rect::Of(root);
    return root.Add<HandTut>(
        HandTut::Parts{.hand = AddImage(root, At(0, -66, 220, 275).WithPivot(Anchor::TOP), "ui/hand")});
}

/// A speech bubble with the piglet that speaks. `height` is a share of the screen's.
Label& AddBubble(Node& parent, float height, Picture speaker) {
    Node& box = AddImage(parent, At({0.5f, height}, 60, 0, 860, 250), "ui/bubble").Self();
    KeepBobbing(AddImage(box, At(Anchor::LEFT, -16, 10, 250, 250), std::move(speaker)).Self(), {0, 6}, 1.6f);
    box.SetActive(false);
    return AddParagraph(box, Inset(124, 26, 44, 50), "", Plain(58));
}

}  // namespace

HighlightOverlay& AddHighlightOverlay(Node& parent, Camera& cameraUI) {
    Canvas& below = AddCanvas(parent, "TutorialMask", Order::TUTORIAL_MASK);
    Canvas& above = AddCanvas(parent, "Tutorial", Order::TUTORIAL);
    below.SetCamera(&cameraUI);
    above.SetCamera(&cameraUI);

    const HighlightOverlay::Parts parts{
        .maskOverlay = AddBackdrop(below.Self(), NIGHT.WithAlpha(MASK_ALPHA)).Self().Add<MaskOverlay>(),
        .descriptionText = AddBubble(above.Self(), 0.7f, "ui/piglet_pink"),
        .txtIntro = AddBubble(above.Self(), 0.8f, "ui/piglet_yellow"),
        .maskStandalone = AddImage(above.Self(), Whole(), {}, NIGHT),
        .handTut = BuildHand,
    };
    parts.maskStandalone->Self().SetActive(false);
    return above.Self().Add<HighlightOverlay>(parts);
}

}  // namespace tindrel
