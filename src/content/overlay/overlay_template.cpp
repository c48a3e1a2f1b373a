/*
 * Builds the UI that stands over the screens: a camera, the popup canvas with its layers, the top
 * bar, two covers, and separate canvases for save notices and save trouble. `BuildOverlay` fills
 * one `UIManager::Parts` step by step, and the helpers for the top bar both read from it and write
 * to it. The manager is created from the finished parts, and the top bar's buttons are bound to it
 * afterwards. For that reason the helpers return their buttons unbound.
 */
#include "content/overlay/overlay_template.h"

#include "content/kit/panel.h"
#include "content/kit/widgets.h"
#include "content/popups/popup_shell.h"
#include "content/tutorial/tutorial_template.h"
#include "engine/render/camera.h"
#include "screens/framework/animate_text.h"
#include "screens/framework/cover.h"
#include "screens/framework/safe_area.h"
#include "screens/framework/save_notice.h"
#include "screens/framework/save_trouble_view.h"
#include "screens/framework/toast.h"
#include "screens/framework/ui_manager.h"
#include "screens/tutorial/highlight_overlay.h"

namespace tindrel {

using namespace Kit;

namespace {

// Shared by the lives and the coins, so that both stand on one line.
constexpr float TOP_BAR_Y = -105;

// Used both for the label and for the width told to the view, which must agree for the shortened
// path to fit.
constexpr float TROUBLE_FILE_WIDTH = 780;
/// A path broken into more lines is shortened to these, which fill the label at full size.
constexpr std::size_t TROUBLE_FILE_LINES = 4;
// Four lines of size 44 take 176, which leaves 34 for the gaps between them.
constexpr float TROUBLE_FILE_HEIGHT = 210;
constexpr TextStyle TROUBLE_FILE_STYLE = Plain(44, COCOA);

// Handed to the manager's parts as a function, not called here. The white image reaches 5 beyond
// the navy one on each side and so forms its rim.
Toast& BuildToast(Node& root) {
    Rect::Of(root).SetPlace(At(0, 0, 600, 116));
    AddImage(root, Whole(-5), "ui/rounded", WHITE);
    AddImage(root, Whole(), "ui/rounded", NAVY);
    return root.Add<Toast>(Toast::Parts{.text = AddLabel(root, Inset(44, 0, 44, 0), "", Plain(54, WHITE)),
                                        .canvasGroup = root.Add<AlphaGroup>()});
}

// Called once for the splash screen and once for the ad screen, so a change here shows in both.
// The cover starts switched off.
Cover& AddCover(Node& parent) {
    Image& sky = AddBackdrop(parent, Hex(0x434AA8));
    sky.TopColor = Hex(0x6872DE);
    Node& cover = sky.Self();
    KeepPulsing(AddImage(cover, At(0, 60), "ui/logo").Self(), 1.04f, 1.6f);
    cover.Add<AlphaGroup>();
    cover.SetActive(false);
    return cover.Add<Cover>();
}

/// The rim keeps it apart from a dimmed backdrop.
void AddCounter(Node& parent, const Place& place) {
    AddImage(AddImage(parent, place, "ui/pill", Hex(0x8F99F7)).Self(), Whole(4), "ui/pill", NAVY);
}

// Needs `parts.safeArea` to be set already, and fills in the timer and heart parts. The whole
// button is the timer group, so hiding that group also removes the button.
Button& AddLives(UIManager::Parts& parts) {
    Button& button = AddBareButton(*parts.safeArea, At(Anchor::TOP, -30, TOP_BAR_Y, 340, TOUCH_SIZE));
    Node& face = FaceOf(button);
    // The pill spans -105 to 165 and the heart -164 to -36, so the heart overlaps the pill's left
    // end while both stay inside the button's 340.
    AddCounter(face, At(30, 0, 270, 86));
    parts.timerGroup = button.Self();
    parts.timerText = AddLabel(face, At(56, 0, 170, 0), "", Outlined(56));
    parts.heartIcon = AddImage(face, At(-100, 0, 128, 128), "ui/heart");
    parts.heartCountText = AddLabel(face, At(-100, 4), "", Outlined(58));
    return button;
}

// Lets `BuildOverlay` bind both buttons once the manager exists.
struct CoinButtons {
    Button& counter;
    Button& plus;
};

// Also needs `parts.safeArea`. The counter and the plus hang under one group, so they move and
// fade together.
CoinButtons AddCoins(UIManager::Parts& parts) {
    parts.coinGroup = AddGroup(*parts.safeArea, At(Anchor::TOP_RIGHT, -150, TOP_BAR_Y));
    Node& frame = parts.coinGroup->Self();

    Button& counter = AddBareButton(frame, At(-30, 0, 310, TOUCH_SIZE));
    AddCounter(FaceOf(counter), At(24, 0, 250, 86));
    parts.textCoin = AddLabel(FaceOf(counter), At(50, 0, 156, 0), "0", Outlined(56)).Self().Add<AnimateText>();
    parts.coin = AddImage(frame, At(-124, 0, 104, 104), "ui/coin").Frame();

    // Centred on the coin and added after the counter, whose area reaches from -185 to 125. Where
    // the two overlap, the plus lies in front and takes the tap.
    Button& plus = AddBareButton(frame, At(-124, 0, TOUCH_SIZE, TOUCH_SIZE));
    AddImage(AddImage(FaceOf(plus), At(36, -34, 56, 56), "ui/badge_green").Self(), Whole(11), "ui/plus");
    parts.plusCoinIcon = plus.Self();
    return {counter, plus};
}

/// A dialog over everything but the services, and in front of every tap.
SaveTroubleView& AddSaveTrouble(Node& root) {
    // The canvas stays active. It is the popup node under it that is switched off at the end and
    // carries the view.
    Node& screen = AddCanvas(root, "SaveTrouble", Order::SAVE_TROUBLE).Self();
    Node& popup = AddRect(screen, Whole(), "SaveTroubleView");
    const auto [shell, panel] = AddDialog(popup, {"Saved game", 1400, Tone::RED}, Pause::NO);
    AddShowpiece(panel, At(0, 420, 240, 240), "ui/piglet_sad", Hex(0xFF8A8A));
    // The text spans -100 to 290, the piglet begins at 300 and the file ends at -110, which leaves
    // 10 on either side. `fileWidth` is measured in text sizes, not canvas units: 780 / 44 is
    // about 17.7.
    SaveTroubleView::Parts parts{
        // Between the piglet and the file: the longest notices shrink rather than run into either.
        .text = AddParagraph(panel, At(0, 95, 780, 390), ""),
        .file = AddLabel(panel, At(0, -215, TROUBLE_FILE_WIDTH, TROUBLE_FILE_HEIGHT), "", TROUBLE_FILE_STYLE),
        .fileWidth = TROUBLE_FILE_WIDTH / TROUBLE_FILE_STYLE.size,
        .fileLines = TROUBLE_FILE_LINES};
    auto& view = popup.Add<SaveTroubleView>(shell, std::move(parts));
    AddButton(panel, At(0, -470, 520, 170), Tone::GREEN, {.text = "Got it"}).Bind<&SaveTroubleView::OnClickClose>(view);
    popup.SetActive(false);
    return view;
}

/// A pill under the top bar, which lets every tap through.
void AddSaveNotice(Node& root) {
    Node& screen = AddCanvas(root, "SaveNotice", Order::NOTICE).Self();
    Node& safeArea = AddRect(screen, Whole(), "SafeArea").Add<SafeArea>().Self();
    AlphaGroup& group = AddGroup(safeArea, At(Anchor::TOP, 0, -470, 880, 116), "Notice");
    Node& notice = group.Self();
    AddImage(AddImage(notice, Whole(), "ui/pill", WHITE).Self(), Whole(6), "ui/pill", NAVY);

    // Both badges use this one place, so they would cover each other if shown together. The
    // component receives both nodes to choose between.
    const Place badge = At(Anchor::LEFT, 62, 0, 96, 96);
    Node& warning = AddImage(notice, badge, "ui/badge_red").Self();
    AddLabel(warning, At(0, 3), "!", Outlined(66));
    Node& check = AddImage(notice, badge, "ui/badge_green").Self();
    AddImage(check, Whole(20), "ui/check");

    // Sits on the canvas node rather than on the notice it controls. Building its parts also
    // builds the trouble dialog, on a canvas of its own under `root`.
    screen.Add<SaveNotice>(SaveNotice::Parts{.group = group,
                                             .text = AddLabel(notice, Inset(124, 0, 40, 0), "", Outlined(50)),
                                             .warning = warning,
                                             .check = check,
                                             .trouble = AddSaveTrouble(root),
                                             .place = safeArea});
}

}  // namespace

UIManager& BuildOverlay(Node& root) {
    Camera& camera = root.AddChild("CameraUI").Add<Camera>();
    camera.Size = Canvas::DEFAULT_VIEW_SIZE;
    camera.Layers = 0;

    Canvas& canvas = AddCanvas(root, "Popups", Order::POPUPS);
    canvas.SetCamera(&camera);
    Node& screen = canvas.Self();

    // The initializers run in the order written, and each adds a child to `screen`, so this order
    // is also the order of the layers: popups, the top bar's overlay, the blocker, the splash and
    // the ad cover. Moving a line changes what covers what.
    UIManager::Parts parts{.cameraUI = camera,
                           .highlightOverlay = AddHighlightOverlay(root, camera),
                           .popupParent = AddRect(screen, Whole(), "PopupParent"),
                           .overlay = AddRect(screen, Whole(), "Overlay"),
                           .blockScreen = AddBackdrop(screen, CLEAR).Self(),
                           .splashScreen = AddCover(screen),
                           .adScreen = AddCover(screen),
                           .toast = BuildToast};
    parts.blockScreen->SetActive(false);
    // Has to follow the parts above, since it hangs under `overlay`, and to come before `AddLives`
    // and `AddCoins`, which build on it.
    parts.safeArea = AddRect(*parts.overlay, Whole(), "SafeArea").Add<SafeArea>().Self();
    Button& lives = AddLives(parts);
    const CoinButtons coins = AddCoins(parts);

    AddSaveNotice(root);

    // The parts must be complete by now. The binds below need the manager itself, so they can't
    // move into the helpers.
    UIManager& manager = root.Add<UIManager>(parts);
    lives.Bind<&UIManager::ShowBuyHeartView>(manager);
    coins.counter.Bind<&UIManager::CallShowShopByCoinBtn>(manager);
    coins.plus.Bind<&UIManager::ShowBuyCoinPopup>(manager);
    return manager;
}

}  // namespace tindrel
