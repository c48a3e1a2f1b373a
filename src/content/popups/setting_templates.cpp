/*
 * Builds and registers the settings popup of the home screen, the pause popup of a level and the
 * restart question. The first two share a row of three switches, each with a `ToggleBtn` of its
 * own that works apart from the popup's view. All three pause the game, and each adds its view
 * before the buttons that are bound to it.
 */
#include "content/popups/level_popup_templates.h"
#include "content/popups/popup_shell.h"
#include "screens/popups/restart_view.h"
#include "screens/popups/setting_views.h"
#include "screens/popups/toggle_btn.h"

namespace tindrel {

using namespace Kit;
using enum PopupDataTracking::TRIGGER_BUTTON;

namespace {

// `icon` is the start of two picture names: "ui/sound" gives "ui/sound_on" and "ui/sound_off", and
// both must exist. The switch is built with its on look, while the state label stays empty for
// `ToggleBtn` to fill.
void AddSwitch(Node& parent, float x, TOGGLE_BTN_TYPE type, std::string name, const std::string& icon) {
    Node& card = AddImage(parent, At(x, 0, 250, 370), "ui/card").Self();
    AddLabel(card, At(0, 128, 214, 0), std::move(name), Plain(50));

    Button& button = AddIconButton(card, At(0, -4, 180, 180), Tone::GREEN, Picture(icon + "_on"), 0.64f);
    Node& face = FaceOf(button);
    // Takes the icon from the first child of the button's face, so this depends on `AddIconButton`
    // putting the icon there before anything else. In both `icons` and `plates` the on look comes
    // first and the off look second, and the two lists must keep the same order.
    button.Bind<&ToggleBtn::OnClick>(card.Add<ToggleBtn>(ToggleBtn::Parts{
        .type = type,
        .icon = face.Children().front()->Get<Image>(),
        .icons = {Picture(icon + "_on"), Picture(icon + "_off")},
        .plate = face.Get<Image>(),
        .plates = {Plate(Tone::GREEN), Plate(Tone::GREY)},
        .txtState = AddLabel(card, At(0, -134), "", Plain(46, COCOA)),
    }));
}

// Cards 250 wide at steps of 266 leave gaps of 16, and the row spans -391 to 391. The two popups
// differ in the height at which they place it.
void AddSwitches(Node& panel, float y) {
    Node& row = AddRect(panel, At(0, y));
    AddSwitch(row, -266, TOGGLE_BTN_TYPE::SOUND, "Sound", "ui/sound");
    AddSwitch(row, 0, TOGGLE_BTN_TYPE::MUSIC, "Music", "ui/music");
    AddSwitch(row, 266, TOGGLE_BTN_TYPE::VIBRATION, "Vibration", "ui/vibration");
}

SettingHomeView& BuildHomeSettings(Node& root) {
    const auto [shell, panel] = AddDialog(root, {"Settings", 640, Tone::PURPLE}, Pause::YES);
    auto& view = root.Add<SettingHomeView>(shell);
    AddPeeker(panel, "ui/piglet_yellow");
    AddSwitches(panel, -24);
    BindTracked<&SettingHomeView::OnClickClose>(AddCloseButton(panel), view, CLOSE);
    return view;
}

SettingGameplayView& BuildGameplaySettings(Node& root) {
    const auto [shell, panel] = AddDialog(root, {"Paused", 1040, Tone::PURPLE}, Pause::YES);
    auto& view = root.Add<SettingGameplayView>(shell);
    AddPeeker(panel, "ui/piglet_blue");
    AddSwitches(panel, 180);
    // Restart and Home are bound directly, so their presses are not reported. Of this popup's own
    // buttons, the close button alone goes through `BindTracked`.
    AddButton(panel, At(0, -130, 620, 160), Tone::ORANGE, {"ui/restart", "Restart"})
        .Bind<&SettingGameplayView::OnRestartClick>(view);
    AddButton(panel, At(0, -320, 620, 160), Tone::BLUE, {"ui/home", "Home"})
        .Bind<&SettingGameplayView::OnHomeClick>(view);
    BindTracked<&SettingGameplayView::OnClickClose>(AddCloseButton(panel), view, CLOSE);
    return view;
}

RestartView& BuildRestart(Node& root) {
    const auto [shell, panel] = AddDialog(root, {"Restart?", 980, Tone::RED}, Pause::YES);
    auto& view = root.Add<RestartView>(shell);
    Node& heart = AddShowpiece(panel, At(0, 165, 320, 320), "ui/heart_broken", Hex(0xFF7D78));
    // A child of the heart, so it keeps its place at the lower right if the heart moves.
    AddLabel(heart, At(150, -90), "-1", Outlined(120));
    AddParagraph(panel, At(0, -90, 760, 0), "Starting this level over\ncosts one life.");
    // Reported as `CONFIRM`, which tells it apart from backing out with the close button.
    BindTracked<&RestartView::OnConfirmClick>(
        AddButton(panel, At(0, -285, 620, 170), Tone::ORANGE, {"ui/restart", "Restart"}), view, CONFIRM);
    BindTracked<&RestartView::OnClickClose>(AddCloseButton(panel), view, CLOSE);
    return view;
}

}  // namespace

// The builders are private to this file, so a new settings popup has to be added to this list to
// be found in the catalogue.
void RegisterSettingPopups() {
    RegisterPopup(BuildHomeSettings);
    RegisterPopup(BuildGameplaySettings);
    RegisterPopup(BuildRestart);
}

}  // namespace tindrel
