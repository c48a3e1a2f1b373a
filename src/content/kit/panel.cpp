/*
 * Assembles the parts of a dialog around one panel node: `AddPanel` makes it, and the title, the
 * peeker and the close button hang from it.
 */
#include "content/kit/panel.h"

namespace tindrel::Kit {
namespace {

constexpr float PANEL_WIDTH = 920;
// Times the picture's height, for a square: a picture 400 high gets rays of 680 by 680.
constexpr float HALO_SCALE = 1.7f;

Picture Ribbon(Tone tone) {
    // Any tone without a ribbon of its own gets the orange one.
    return tone == Tone::RED ? "ui/ribbon_red" : tone == Tone::PURPLE ? "ui/ribbon_purple" : "ui/ribbon_orange";
}

}  // namespace

Node& AddPanel(Node& parent, const PanelLook& look) {
    Node& panel = AddImage(parent, At(0, 0, PANEL_WIDTH, look.height), "ui/panel").Self();
    Node& ribbon = AddImage(panel, At(Anchor::TOP, 0, -20, 760, 190), Ribbon(look.tone)).Self();
    // `TitleOf` finds the ribbon by this name, so change both together.
    ribbon.Name = "Title";
    AddLabel(ribbon, At(0, 18, 560, 0), look.title, Outlined(82));
    return panel;
}

Label& TitleOf(Node& panel) {
    return *panel.Find("Title")->GetInChildren<Label>(Node::Search::ALL);
}

void AddPeeker(Node& panel, Picture figure) {
    Node& peeker = AddImage(panel, At(Anchor::TOP, 0, 150, 280, 280), std::move(figure)).Self();
    // Moved behind the panel's other children, the title ribbon among them.
    peeker.MoveToFirstSibling();
    KeepBobbing(peeker, {0, 8}, 2.2f);
}

Node& AddShowpiece(Node& parent, const Place& place, Picture picture, Rgba light) {
    Place halo = place;
    halo.size = Vec2(place.size.y * HALO_SCALE);
    // The rays go in before the picture, to lie behind it.
    AddRays(parent, halo, light.WithAlpha(0.6f));
    Node& piece = AddImage(parent, place, std::move(picture)).Self();
    KeepPulsing(piece, 1.04f, 1.8f);
    return piece;
}

Button& AddCloseButton(Node& panel) {
    return AddIconButton(panel, At(Anchor::TOP_RIGHT, -28, -24, TOUCH_SIZE, TOUCH_SIZE), Tone::RED, "ui/close", 0.5f);
}

}  // namespace tindrel::Kit
