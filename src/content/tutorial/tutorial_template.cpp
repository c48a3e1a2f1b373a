#include "content/tutorial/tutorial_template.h"

#include "content/kit/widgets.h"
#include "screens/tutorial/hand_tut.h"
#include "screens/tutorial/highlight_overlay.h"
#include "screens/tutorial/mask_overlay.h"

namespace tindrel {

using namespace Kit;

namespace {

constexpr float MASK_ALPHA = 0.62f;
constexpr float HAND_TILT = 48;

/// It grows and shrinks about its fingertip, which stays short of the target so as not to hide it. It comes in
/// from the side, since what a lesson is about often stands below the target.
HandTut& BuildHand(Node& root) {
    Rect::Of(root);
    Image& hand = AddImage(root, At(26, -60, 220, 275).WithPivot(Anchor::TOP), "ui/hand");
    hand.Self().SetLocalRotation(Euler(0, 0, HAND_TILT));
    return root.Add<HandTut>(HandTut::Parts{.hand = hand});
}

/// A speech bubble with the piglet that speaks. It lies over the near half of the belt.
Label& AddBubble(Node& parent, Picture speaker) {
    Node& box = AddImage(parent, At({0.5f, 0.665f}, 62, 0, 880, 220), "ui/bubble").Self();
    KeepBobbing(AddImage(box, At(Anchor::LEFT, -16, 10, 236, 236), std::move(speaker)).Self(), {0, 6}, 1.6f);
    box.SetActive(false);
    return AddParagraph(box, Inset(112, 22, 36, 46), "", Plain(52));
}

}  // namespace

HighlightOverlay& AddHighlightOverlay(Node& parent, Camera& cameraUI) {
    Canvas& below = AddCanvas(parent, "TutorialMask", Order::TUTORIAL_MASK);
    Canvas& above = AddCanvas(parent, "Tutorial", Order::TUTORIAL);
    below.SetCamera(&cameraUI);
    above.SetCamera(&cameraUI);

    const HighlightOverlay::Parts parts{
        .maskOverlay = AddBackdrop(below.Self(), NIGHT.WithAlpha(MASK_ALPHA)).Self().Add<MaskOverlay>(),
        .descriptionText = AddBubble(above.Self(), "ui/piglet_pink"),
        .txtIntro = AddBubble(above.Self(), "ui/piglet_yellow"),
        .maskStandalone = AddImage(above.Self(), Whole(), {}, NIGHT),
        .handTut = BuildHand,
    };
    parts.maskStandalone->Self().SetActive(false);
    return above.Self().Add<HighlightOverlay>(parts);
}

}  // namespace tindrel
