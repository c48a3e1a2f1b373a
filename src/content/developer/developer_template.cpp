/*
 * Builds the developers' overlay on a canvas of its own: a frame-rate label and a cheat panel with
 * a tab to open it. `AddCheatPanel` first makes the input rows, then the `CheatPanel` that is
 * given their fields, and last binds the buttons to its methods, as a binding needs the finished
 * object. Tab and panel are siblings, so hiding the panel leaves the tab in reach.
 */
#include "content/developer/developer_template.h"

#include "content/kit/panel.h"
#include "engine/ui/text_field.h"
#include "tools/cheat_panel.h"
#include "tools/fps_mono.h"

namespace tindrel {

using namespace Kit;

namespace {

// Only refers to controls that live in the panel's tree, so an entry can be dropped once its field
// and button have been passed on.
struct Entry {
    TextField& field;
    Button& button;
};

Entry AddEntry(Node& panel, float y, Picture icon, std::string hint, std::string action) {
    AddImage(panel, At(-330, y, 100, 100), std::move(icon));
    // The navy box shows as a border 5 wide around the white one laid on it.
    Node& box = AddImage(panel, At(-70, y, 380, TOUCH_SIZE), "ui/rounded", NAVY).Self();
    AddImage(box, Whole(5), "ui/rounded", WHITE);
    Label& text = AddLabel(box, Inset(32, 0, 32, 0), "", Plain(60, NAVY, Align::LEFT));
    // Has the same inset as the typed text, so the hint stands where the typing will begin. The
    // field is given its node along with the text.
    Label& prompt = AddLabel(box, Inset(32, 0, 32, 0), std::move(hint), Plain(54, NAVY.WithAlpha(0.4f), Align::LEFT));
    return {box.Add<TextField>(text, &prompt.Self()),
            AddButton(panel, At(265, y, 240, TOUCH_SIZE), Tone::GREEN, {.text = std::move(action)})};
}

Button& AddTab(Node& screen) {
    // The button is centred 40 from the screen's left edge and the plate 30 further left, at 10.
    // Being 130 wide, the plate spans -55 to 75, so it looks like a tab that sticks out from the
    // edge. The word at 36 is about the middle of the visible part.
    Button& tab = AddBareButton(screen, At(Anchor::LEFT, 40, 0, TOUCH_SIZE, TOUCH_SIZE));
    AddImage(FaceOf(tab), At(-30, 0, 130, 96), "ui/rounded", NAVY.WithAlpha(0.7f));
    AddLabel(FaceOf(tab), At(-4, 0), "DEV", Plain(34, GOLD));
    return tab;
}

void AddCheatPanel(Node& screen) {
    Button& tab = AddTab(screen);
    Node& panel = AddPanel(screen, {.title = "Cheats", .height = 1040, .tone = Tone::PURPLE});
    Rect::Of(panel).TakesPointer = true;
    panel.SetActive(false);

    // The rows are 155 apart, from 290 down to -175, which leaves the bottom of the panel to the
    // buttons at -350.
    const Entry level = AddEntry(panel, 290, "ui/star", "Level", "Load");
    const Entry coins = AddEntry(panel, 135, "ui/coin", "Coins", "Add");
    const Entry lives = AddEntry(panel, -20, "ui/heart", "Lives", "Add");
    const Entry speed = AddEntry(panel, -175, "ui/clock", "Time scale", "Set");
    // Sits on `screen` and not on `panel`, so it is not switched off together with the panel it
    // has to show again.
    auto& cheats = screen.Add<CheatPanel>(CheatPanel::Parts{.levelInput = level.field,
                                                            .coinInput = coins.field,
                                                            .heartInput = lives.field,
                                                            .timeScaleInput = speed.field,
                                                            .container = panel});
    tab.Bind<&CheatPanel::OnToggleClick>(cheats);
    level.button.Bind<&CheatPanel::OnSetLevel>(cheats);
    coins.button.Bind<&CheatPanel::OnAddCoin>(cheats);
    lives.button.Bind<&CheatPanel::OnAddHeart>(cheats);
    speed.button.Bind<&CheatPanel::OnClickTimeScale>(cheats);

    // Captures the panel by reference, which is fine because the lambda is used only within this
    // function.
    const auto addButton = [&panel](float x, Tone tone, std::string text) -> Button& {
        return AddButton(panel, At(x, -350, 240, TOUCH_SIZE), tone, {.text = std::move(text)});
    };
    addButton(-265, Tone::BLUE, "Previous").Bind<&CheatPanel::OnClickPreviousLevel>(cheats);
    addButton(0, Tone::BLUE, "Next").Bind<&CheatPanel::OnClickNextLevel>(cheats);
    addButton(265, Tone::ORANGE, "Win").Bind<&CheatPanel::OnWin>(cheats);
    // Closing shares the tab's toggle: this button can be pressed only while the panel is open, so
    // here the toggle always closes it.
    AddCloseButton(panel).Bind<&CheatPanel::OnToggleClick>(cheats);
}

}  // namespace

void BuildDeveloperTools(Node& root) {
    Node& screen = AddCanvas(root, "Developer", Order::DEVELOPER).Self();
    Label& rate = AddLabel(screen, At(Anchor::TOP_LEFT, 120, -24, 200, 44), "FPS: -", Outlined(36, LEAF, Align::LEFT));
    // The label shows a dash until a rate is written into it.
    rate.Self().Add<FpsMono>(FpsMono::Parts{.txtFps = rate});
    AddCheatPanel(screen);
}

}  // namespace tindrel
