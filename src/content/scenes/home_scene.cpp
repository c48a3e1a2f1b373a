/*
 * Lays out the home screen as two pages with a bar of tabs over them, and adds the `HomeUI` that
 * runs it. The shop's page waits one screen width to the left of the start page. The builders
 * collect the nodes that `HomeUI` needs in its `Parts`, which must be full before it is created.
 * The buttons are bound last, since they call into it.
 */
#include "content/scenes/home_scene.h"

#include "content/home/level_path.h"
#include "content/home/scenery.h"
#include "content/kit/ornaments.h"
#include "content/shop/shop_template.h"
#include "screens/home/home_ui.h"
#include "screens/home/nav_bar_btn.h"

namespace tindrel {

using namespace Kit;

namespace {

constexpr float BAR_HEIGHT = 190;
constexpr float BAR_WIDTH = Canvas::REFERENCE_SIZE.x;
constexpr float TAB_HEIGHT = 260;

struct Tab {
    const char* icon;
    const char* caption;
};

// A tab's place here becomes the index of its `NavBarBtn` and is compared with
// `HomeUI::SHOP_PAGE`, so the order must match the pages'. The last tab has no page behind it:
// `BuildHomeScene` hands over two.
constexpr Tab TABS[] = {{"ui/shop", "Shop"}, {"ui/home", "Home"}, {"ui/lock", "Soon"}};
constexpr float TAB_WIDTH = BAR_WIDTH / std::size(TABS);

Node& AddPage(Node& screen, std::string name) {
    Node& page = AddRect(screen, Whole(), std::move(name));
    // Keeps what overhangs one page from showing on the other, as they lie side by side.
    Rect::Of(page).ClipsChildren = true;
    return page;
}

Button& AddPlayButton(Node& meadow) {
    // On a node of its own, since the button's is punched when a reward lands on it.
    Node& pulse = AddRect(meadow, OnMeadow(0, 0.268f));
    KeepPulsing(pulse, 1.04f, 1.5f);
    Button& play = AddBareButton(pulse, At(0, 0, 580, 200));
    FaceOf(play).Add<Image>(Plate(Tone::GREEN));
    AddLabel(FaceOf(play), At(0, 12), "Play", Outlined(116));
    return play;
}

Button& AddTasksButton(Node& page) {
    Button& tasks = AddIconButton(page, At(Anchor::TOP_LEFT, 110, -300, 160, 160), Tone::ORANGE, "ui/tasks", 0.7f);
    AddLabel(FaceOf(tasks), At(0, -84), "Tasks", Outlined(50));
    return tasks;
}

/// A glow, and within it a tab about as wide as one button.
Image& AddHighlight(Node& bar) {
    Image& glow = AddImage(bar, At(Anchor::BOTTOM, 0, BAR_HEIGHT / 2 - 10, 1.5f * TAB_WIDTH, BAR_HEIGHT), "ui/glow",
                           Hex(0x8F99F7));
    glow.Stretches = true;
    // A quarter of a tab is taken off each side of a glow 1.5 tabs wide, which leaves exactly one
    // tab.
    AddImage(glow.Self(), Inset(TAB_WIDTH / 4, -56, TAB_WIDTH / 4, 0), "ui/nav_highlight");
    return glow;
}

void AddPageBar(Node& screen, HomeUI::Parts& parts) {
    Image& bar = AddImage(screen, Band(Anchor::BOTTOM, BAR_HEIGHT), "ui/nav_bar");
    // A press on the bar that misses the buttons stops here instead of reaching the page behind.
    bar.Frame().TakesPointer = true;
    parts.highlightImage = AddHighlight(bar.Self());

    Node& row = AddRow(bar.Self(), At(Anchor::BOTTOM, 0, TAB_HEIGHT / 2, BAR_WIDTH, TAB_HEIGHT), 0);
    for (int index = 0; const Tab& tab : TABS) {
        Button& button = AddBareButton(row, At(0, 0, TAB_WIDTH, TAB_HEIGHT));
        Image& icon = AddImage(FaceOf(button), At(0, -36, 156, 156), tab.icon);
        // The row's middle is 130 above the bottom edge, so the caption starts 370 below that
        // edge, out of sight.
        Label& caption = AddLabel(FaceOf(button), At(0, -500), tab.caption, Outlined(56));
        if (index == HomeUI::SHOP_PAGE) parts.notificationShopIcon = AddNotice(icon.Self(), Anchor::TOP_RIGHT, 0, -20);

        // `index++` here is the loop's only step, so the test for the shop's page has to stay
        // above it.
        auto& navButton =
            button.Self().Add<NavBarBtn>(NavBarBtn::Parts{.icon = icon, .txtLabel = caption, .index = index++});
        button.Bind<&NavBarBtn::OnClick>(navButton);
        parts.navBarBtns.emplace_back(navButton);
    }
}

}  // namespace

void BuildHomeScene(Node& root) {
    Node& screen = AddCanvas(root, "Home", Order::SCENE).Self();

    Node& shop = AddPage(screen, "Shop");
    BuildShopPage(shop, BAR_HEIGHT);
    // Uses the screen's real width, not the reference width, so that no strip of the shop shows at
    // the edge.
    Rect::Of(shop).SetAnchoredX(-Rect::Of(screen).Size().x);

    Node& start = AddPage(screen, "Start");
    Node& meadow = AddScenery(start);
    HomeUI::Parts parts{.levelTexts = AddLevelPath(meadow),
                        .screenTransforms = {Rect::Of(shop), Rect::Of(start)},
                        .playBtn = AddPlayButton(meadow)};
    Button& settings =
        AddIconButton(start, At(Anchor::TOP_LEFT, 110, -105, TOUCH_SIZE, TOUCH_SIZE), Tone::PURPLE, "ui/gear");
    Button& tasks = AddTasksButton(start);
    AddPageBar(screen, parts);

    // `parts` is copied, not moved, because the play button is still read from it on the next
    // line.
    auto& home = screen.Add<HomeUI>(parts);
    parts.playBtn->Bind<&HomeUI::OnPlayClick>(home);
    settings.Bind<&HomeUI::OnSettingClick>(home);
    tasks.Bind<&HomeUI::OnClickDailyTask>(home);
}

}  // namespace tindrel
