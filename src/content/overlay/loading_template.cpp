/*
 * Builds the loading screen on its own canvas: sky, drifting clouds, logo, hills, then a row of
 * piglets above a progress bar and its label. The pieces that change later are gathered in
 * `LoadingScreen::Parts` while the scenery is built, and the component is added last, once each
 * part exists.
 */
#include "content/overlay/loading_template.h"

#include "content/kit/widgets.h"
#include "screens/framework/loading_screen.h"

namespace tindrel {

using namespace Kit;

LoadingScreen& BuildLoadingScreen(Node& root) {
    AlphaGroup& group = AddGroup(AddCanvas(root, "Loading", Order::LOADING).Self(), Whole());
    Node& screen = group.Self();
    AddBackdrop(screen, Hex(0xC4ECFF)).TopColor = Hex(0x4FB8FF);

    KeepBobbing(AddImage(screen, At(Anchor::TOP_LEFT, 190, -260), "ui/cloud").Self(), {30, 0}, 9);
    KeepBobbing(AddImage(screen, At(Anchor::RIGHT, -130, 20, 320, 150), "ui/cloud").Self(), {-24, 0}, 7);
    AddImage(screen, At(0, 380, 820, 470), "ui/logo");

    AddImage(screen, Band(Anchor::BOTTOM, 900), "ui/hill_back").Stretches = true;
    AddImage(screen, Band(Anchor::BOTTOM, 760), "ui/hill_front").Stretches = true;

    LoadingScreen::Parts parts{.canvasGroup = group};
    // Four piglets 220 apart from -330 stand at -330, -110, 110 and 330, so the row is centred. A
    // fifth would need a new start. Each shadow is a sibling of its piglet, so it stays put when
    // the icon's frame moves.
    float x = -330;
    for (const char* piglet : {"ui/piglet_yellow", "ui/piglet_pink", "ui/piglet_blue", "ui/piglet_green"}) {
        AddImage(screen, At(Anchor::BOTTOM, x, 440, 190, 70), "ui/shadow");
        parts.loadingIcons.emplace_back(AddImage(screen, At(Anchor::BOTTOM, x, 530, 220, 220), piglet).Frame());
        x += 220;
    }
    parts.progressBar = AddProgressBar(screen, At(Anchor::BOTTOM, 0, 310, 820, 64), GOLD);
    parts.progressText = AddLabel(screen, At(Anchor::BOTTOM, 0, 210), "Loading 0%...", Outlined(64));
    return root.Add<LoadingScreen>(parts);
}

}  // namespace tindrel
