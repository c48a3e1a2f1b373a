#include "content/kit/panel.h"

namespace tindrel::Kit {
namespace {

constexpr float PANEL_WIDTH = 920;

Picture Ribbon(Tone tone) {
    return tone == Tone::RED ? "ui/ribbon_red" : tone == Tone::PURPLE ? "ui/ribbon_purple" : "ui/ribbon_orange";
}

}  // namespace

Node& AddPanel(Node& parent, const PanelLook& look) {
    Node& panel = AddImage(parent, At(0, 0, PANEL_WIDTH, look.height), "ui/panel").Self();
    Node& ribbon = AddImage(panel, At(Anchor::TOP, 0, -20, 760, 190), Ribbon(look.tone)).Self();
    ribbon.Name = "Title";
    AddLabel(ribbon, At(0, 18, 560, 0), look.title, Outlined(82));
    return panel;
}

Label& TitleOf(Node& panel) {
    return *panel.Find("Title")->GetInChildren<Label>(Node::Search::ALL);
}

Button& AddCloseButton(Node& panel) {
    return AddIconButton(panel, At(Anchor::TOP_RIGHT, -28, -24, TOUCH_SIZE, TOUCH_SIZE), Tone::RED, "ui/close", 0.5f);
}

}  // namespace tindrel::Kit
