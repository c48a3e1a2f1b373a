/*
 * Builds three popups, the level win, the warning that ads will come and the cancelled notice, and
 * registers their builders. The win is put together by helpers that add nodes beneath one panel
 * and note in a shared `WinView::Parts` those that the view needs. The parts are moved into the
 * view only once they are complete, and the buttons are bound after that, since a binding needs
 * the view. The two notices share a template, and differ in their view type, words, picture and
 * whether they pause.
 */
#include "content/popups/level_popup_templates.h"
#include "content/popups/popup_shell.h"
#include "engine/ui/particle_graphic.h"
#include "screens/popups/notice_views.h"
#include "screens/popups/win_view.h"

namespace tindrel {

using namespace Kit;
using enum PopupDataTracking::TRIGGER_BUTTON;

namespace {

// The level badge and the preview are both placed at this height, and the claimed card shares
// `BUTTONS_Y` with the column of buttons. Each pair therefore takes up the same spot on the panel,
// and moving one of a pair means moving the other.
constexpr float PRIZE_Y = 190;
constexpr float BUTTONS_Y = -270;

// Sets only how a piece looks and turns. `Burst` and `Rain` each start from a fresh copy and add
// when, where and how fast the pieces come.
Emitter Confetti() {
    return {.picture = "ui/confetti",
            .colors = {GOLD, LEAF, Hex(0x62BDFF), Hex(0xFF5A64), Hex(0xB795FF), Hex(0xFFA9CD), Hex(0x1FE8C8)},
            .size = {20, 32},
            .aspect = 1.5f,
            .alphaOverLife = {.death = 0, .peakAt = 0.85f},
            .roll = {0, 360},
            .spin = {-200, 200},
            .flutter = {0.6f, 1.8f}};
}

/// One bang, in time with the fireworks' sound.
Emitter Burst(float delay, float x, float y) {
    Emitter burst = Confetti();
    burst.delay = delay;
    burst.burst = 55;
    burst.life = {1.6f, 2.6f};
    burst.offset = {x, y, 0};
    // Speeds that differ fivefold spread the pieces over a disc rather than a thin ring; drag then
    // slows them and gravity brings them down.
    burst.speed = {300, 1500};
    burst.gravity = {0, -700, 0};
    burst.drag = 2.4f;
    return burst;
}

Emitter Rain() {
    Emitter rain = Confetti();
    rain.rate = 14;
    rain.life = 8;
    // `BuildWin` anchors the rain to the top edge of the stage, so this starts the pieces 40 units
    // above it and they drift into sight. At 240 to 400 units a second for 8 seconds, a piece
    // falls 1920 to 3200 units.
    rain.offset = {0, 40, 0};
    rain.box = {1500, 0, 0};
    rain.direction = -UP;
    rain.spread = 12;
    rain.speed = {240, 400};
    return rain;
}

void AddConfetti(Node& parent, const Place& place, std::vector<Emitter> emitters) {
    AddRect(parent, place).Add<ParticleGraphic>(std::move(emitters));
}

void AddLevelBadge(WinView::Parts& parts, Node& panel) {
    Node& frame = AddRect(panel, At(0, PRIZE_Y));
    parts.frameHolder = frame;
    // The sign mirrors the pair: -1 puts a star at x -270 turned by 16 degrees, and 1 puts one at
    // 270 turned by -16.
    for (const float side : {-1.0f, 1.0f}) {
        Node& star = AddImage(frame, At(side * 270, 20, 170, 170), "ui/star").Self();
        KeepPulsing(star.SetLocalRotation(Euler(0, 0, side * -16)), 1.12f, 1.3f);
    }
    Node& badge = AddShowpiece(frame, At(0, 40, 290, 303), "ui/node_green", GOLD);
    AddLabel(badge, At(0, 76), "Level", Outlined(50));
    parts.txtLevel = AddLabel(badge, At(0, -14, 210, 0), "", Outlined(130));
    AddLabel(frame, At(0, -190), "Well played!", Plain(62));
}

void AddPreview(WinView::Parts& parts, Node& panel) {
    Node& frame = AddRect(panel, At(0, PRIZE_Y));
    parts.framePreview = frame;
    parts.imgElement = AddShowpiece(frame, At(0, -4, 300, 300), "ui/preview_ice", GOLD).Get<Image>();
    AddLabel(frame, At(0, 200), "New in the next level", Plain(50, COCOA));
    parts.txtElement = AddLabel(frame, At(0, -206, 760, 0), "", Plain(66));
}

void AddClaimed(WinView::Parts& parts, Node& panel) {
    Node& card = AddImage(panel, At(0, BUTTONS_Y, 680, 300), "ui/card").Self();
    parts.frameClaimed = card;
    parts.iconCoin = AddImage(card, At(0, 0, 104, 104), "ui/coin").Self();
    // The single coin starts hidden, so the card opens with just the pile and the amount.
    parts.iconCoin->SetActive(false);
    AddImage(card, At(-150, 0, 280, 243), "ui/coin_pile");
    parts.txtClaimed = AddLabel(card, At(150, 0, 290, 0), "", Outlined(140, GOLD));
}

WinView& BuildWin(Node& root) {
    const Popup::Shell shell = AddShell(root, Pause::NO);
    Node& stage = shell.panel->Self();
    AddRays(stage, At(0, 330, 2100, 2100), GOLD.WithAlpha(0.3f));
    AddConfetti(stage, At(Anchor::TOP, 0, 0), {Rain()});
    AddConfetti(stage, At(0, 0), {Burst(0.3f, -340, 640), Burst(0.4f, 350, 580), Burst(1.3f, 0, 800)});

    Node& panel = AddPanel(AddRect(stage, At(0, -130)), {"Level complete!", 1120});
    Node& piglet = AddImage(panel, At(Anchor::TOP, 0, 215, 400, 400), "ui/piglet_cheer").Self();
    // Siblings are drawn in order, so as the first one the piglet stands behind whatever else the
    // panel holds.
    piglet.MoveToFirstSibling();
    KeepBobbing(piglet, {0, 14}, 0.7f);

    WinView::Parts parts{.previews = Previews::Load()};
    AddLevelBadge(parts, panel);
    AddPreview(parts, panel);
    AddClaimed(parts, panel);

    // Both buttons hang from this one node, so the view can show or hide them together.
    parts.frameBtn = AddColumn(panel, At(0, BUTTONS_Y), 26);
    Button& doubled = AddButton(*parts.frameBtn, At(0, 0, 680, 176), Tone::GREEN, {"ui/video", "", "ui/coin", "Get"});
    Button& plain = AddButton(*parts.frameBtn, At(0, 0, 540, 156), Tone::BLUE, {{}, "", "ui/coin", "Get"});
    // Being on the button's face, the tag moves and disappears with the button.
    Node& tag = AddImage(FaceOf(doubled), At(Anchor::TOP_RIGHT, -16, -10, 104, 104), "ui/badge_red").Self();
    AddLabel(tag, At(0, 4), "x2", Outlined(54));
    KeepPulsing(tag, 1.15f, 0.9f);
    parts.btnRewardAd = doubled.Self();
    parts.txtCoinReward = LabelOf(doubled);
    parts.txtCoinNormal = LabelOf(plain);

    // `parts` must not be read after this move, which is why the buttons are bound through their
    // own references.
    auto& view = root.Add<WinView>(shell, std::move(parts));
    BindTracked<&WinView::OnClickClaimReward>(doubled, view, WATCH_ADS);
    BindTracked<&WinView::OnClickNextLevel>(plain, view, CONFIRM);
    return view;
}

// `View` must be constructible from a shell alone and have an `OnClickClose`. The picture ends at
// 190 - 140 = 50 and the button starts at -300 + 85 = -215, so the text has about 265 units of
// height before it runs into either.
template <class View>
View& BuildNotice(Node& root, std::string title, Picture picture, std::string text, Pause pause) {
    const auto [shell, panel] = AddDialog(root, {std::move(title), 1000, Tone::PURPLE}, pause);
    auto& view = root.Add<View>(shell);
    AddShowpiece(panel, At(0, 190, 280, 280), std::move(picture), Hex(0xB795FF));
    AddParagraph(panel, At(0, -80, 780, 0), std::move(text));
    AddButton(panel, At(0, -300, 520, 170), Tone::GREEN, {.text = "Got it"}).template Bind<&View::OnClickClose>(view);
    return view;
}

IncomingAdsView& BuildIncomingAds(Node& root) {
    return BuildNotice<IncomingAdsView>(root, "A short break", "ui/piglet_yellow",
                                        "From now on, a short ad may play between levels. "
                                        "It keeps Tindrel free. Thank you!",
                                        // It holds the win's close, and so the next level, until it has been read;
                                        // that level would otherwise start beneath it, and its intro would take the
                                        // presses meant for it.
                                        Pause::YES);
}

CancelView& BuildCancel(Node& root) {
    return BuildNotice<CancelView>(root, "Cancelled", "ui/piglet_blue", "That did not go through.\nNothing was spent.",
                                   Pause::NO);
}

}  // namespace

// Hands over the builders themselves and builds nothing yet. They are local to this source, so a
// popup added above can be opened by type only if it is listed here too.
void RegisterWinPopups() {
    RegisterPopup(BuildWin);
    RegisterPopup(BuildIncomingAds);
    RegisterPopup(BuildCancel);
}

}  // namespace tindrel
