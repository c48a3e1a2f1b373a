/*
 * Puts together the basic pieces of the screens, and the endless motions that decorate them. Most
 * pieces come down to a rect with a component on it. Buttons have a child named "Face" that
 * carries their look, and `FaceOf` and `LabelOf` rely on that structure. All motions run on one
 * component, `Cycle`, which sits on the node that it moves, so the reference in its callback lasts
 * as long as it is needed.
 */
#include "content/kit/widgets.h"

#include <array>
#include <cmath>

#include "engine/core/time.h"
#include "screens/framework/ui_scaler.h"

namespace tindrel::Kit {
namespace {

/// A plate's lip is below its face, so what stands on it goes this far above the middle.
constexpr float LIP_LIFT = 7;

// Of a button's height.
constexpr float CAPTION_TEXT = 0.42f;
constexpr float CAPTION_ICON = 0.54f;
constexpr float CAPTION_GAP = 0.13f;
// Kept free at each end of the caption.
constexpr float CAPTION_MARGIN = 0.2f;

constexpr float BAR_RIM = 6;
// That is 15 degrees a second.
constexpr float RAYS_SECONDS_PER_TURN = 24;

/// Keeps a caption's label as wide as its text, up to the room there is, so that the row around it stays tight.
class SnugLabel final : public Widget, public PerFrame {
public:
    SnugLabel(Label& label, float room) : _label(label), _room(room) {}

private:
    void OnUpdate() override {
        const float width = std::min(_label->PreferredSize().x, _room);
        // The size is written only when the width has changed. It is checked on every update, so
        // whoever sets the label's text has nothing more to do.
        if (width != Frame().Size().x) Frame().SetSize({width, 0});
    }

    Ref<Label> _label;
    float _room;
};

/// Shows a phase that runs from 0 to 1 over and over.
class Cycle final : public Component, public PerFrame {
public:
    Cycle(float seconds, std::function<void(float)> show) : _seconds(seconds), _show(std::move(show)) {}

private:
    void OnUpdate() override {
        // Unscaled time is what keeps this running during a pause. After a long frame `fmod` drops
        // the whole periods: 5 seconds in a period of 2 come to 2.5, and so to a phase of 0.5.
        // `_seconds` must be above zero.
        _phase = std::fmod(_phase + Time::UnscaledDelta() / _seconds, 1.0f);
        _show(_phase);
    }

    float _seconds;
    std::function<void(float)> _show;
    float _phase = 0;
};

Node& AddLine(Node& parent, const Place& place, Layout::Direction direction, float spacing) {
    return AddRect(parent, place).Add<Layout>(direction, spacing).Self();
}

Button& AddPlate(Node& parent, const Place& place, Tone tone) {
    Button& button = AddBareButton(parent, place);
    // The plate is drawn on the face, so that it sinks together with what stands on it.
    FaceOf(button).Add<Image>(Plate(tone));
    return button;
}

}  // namespace

Canvas& AddCanvas(Node& parent, std::string name, int order) {
    Canvas& canvas = parent.AddChild(std::move(name)).Add<Canvas>(order);
    canvas.Self().Add<UIScaler>();
    return canvas;
}

Image& AddImage(Node& parent, const Place& place, Picture picture, Rgba color) {
    Image& image = AddRect(parent, place).Add<Image>(std::move(picture), color);
    // Only a place pinned to one point gets the picture's size. A stretched one takes its size
    // from the parent, so a zero there must be left alone.
    if (place.size == Vec2(0) && place.anchorMin == place.anchorMax) image.SetNativeSize();
    return image;
}

Image& AddBackdrop(Node& parent, Rgba color) {
    Image& backdrop = AddImage(parent, Whole(), {}, color);
    backdrop.Frame().TakesPointer = true;
    return backdrop;
}

Label& AddLabel(Node& parent, const Place& place, std::string text, const TextStyle& style) {
    return AddRect(parent, place).Add<Label>(std::move(text), style);
}

Label& AddParagraph(Node& parent, const Place& place, std::string text, const TextStyle& style) {
    return AddRect(parent, place).Add<Label>(std::move(text), style, Label::Lines::WRAPPED);
}

AlphaGroup& AddGroup(Node& parent, const Place& place, std::string name) {
    return AddRect(parent, place, std::move(name)).Add<AlphaGroup>();
}

Node& AddRow(Node& parent, const Place& place, float spacing) {
    return AddLine(parent, place, Layout::Direction::ROW, spacing);
}

Node& AddColumn(Node& parent, const Place& place, float spacing) {
    return AddLine(parent, place, Layout::Direction::COLUMN, spacing);
}

Button& AddBareButton(Node& parent, const Place& place) {
    Node& node = AddRect(parent, place);
    // `FaceOf` looks for this name. The face fills the button and is given to it as the part that
    // moves.
    return node.Add<Button>(&AddRect(node, Whole(), "Face"));
}

Node& FaceOf(const Button& button) {
    return *button.Self().Find("Face");
}

Picture Plate(Tone tone) {
    // In the order of `Tone`, whose value is the index. For a tone added without a picture, `at`
    // throws instead of reading past the end.
    static constexpr std::array PLATES{"ui/button_green",  "ui/button_blue", "ui/button_orange",
                                       "ui/button_purple", "ui/button_red",  "ui/button_grey"};
    return PLATES.at(static_cast<std::size_t>(tone));
}

Button& AddIconButton(Node& parent, const Place& place, Tone tone, Picture icon, float iconShare) {
    Button& button = AddPlate(parent, place, tone);
    const float side = place.size.y * iconShare;
    AddImage(FaceOf(button), At(0, LIP_LIFT, side, side), std::move(icon));
    return button;
}

Button& AddButton(Node& parent, const Place& place, Tone tone, const Caption& caption) {
    Button& button = AddPlate(parent, place, tone);
    const float height = place.size.y;
    const float side = height * CAPTION_ICON;
    const int icons = (caption.before ? 1 : 0) + (caption.after ? 1 : 0);
    // What the words may take once margins, icons and gaps are off. A button of 400 by 130 with
    // one icon leaves 400 - 130 * (0.4 + 0.67), about 261.
    const float room =
        place.size.x - height * (2 * CAPTION_MARGIN + static_cast<float>(icons) * (CAPTION_ICON + CAPTION_GAP));

    Node& row = AddRow(FaceOf(button), At(0, LIP_LIFT), height * CAPTION_GAP);
    if (caption.before) AddImage(row, At(0, 0, side, side), caption.before);
    const auto addWords = [&](const std::string& words) {
        Label& label = AddLabel(row, {}, words, Outlined(height * CAPTION_TEXT));
        // The label starts with no width, and gets it from here on the first update.
        label.Self().Add<SnugLabel>(label, room);
    };
    if (!caption.lead.empty()) addWords(caption.lead);
    // The text goes in after the lead, since `LabelOf` takes the last label of the row.
    addWords(caption.text);
    if (caption.after) AddImage(row, At(0, 0, side, side), caption.after);
    return button;
}

Label& LabelOf(const Button& button) {
    // Only for a button from `AddButton`: it expects the caption's row to be the face's first
    // child, and a label in it.
    return *FaceOf(button).Children().front()->GetAllInChildren<Label>(Node::Search::ALL).back();
}

Image& AddProgressBar(Node& parent, const Place& place, Rgba color) {
    // The track is made first and holds the fill, which is inset by the rim on all sides.
    Image& fill = AddImage(AddImage(parent, place, "ui/pill", NAVY).Self(), Whole(BAR_RIM), "ui/bar_fill", color);
    fill.FillAmount = 0;
    return fill;
}

void KeepSpinning(Node& node, float secondsPerTurn) {
    node.Add<Cycle>(secondsPerTurn, [&node](float phase) { node.SetLocalRotation(Euler(0, 0, -360 * phase)); });
}

void KeepPulsing(Node& node, float scale, float seconds) {
    node.Add<Cycle>(seconds, [&node, scale](float phase) {
        // Runs smoothly from 1 to `scale` at half the period and back. For a scale of 1.15 a
        // quarter of the period gives 1.075.
        node.SetLocalScale(Lerp(1.0f, scale, 0.5f - 0.5f * std::cos(2 * PI * phase)));
    });
}

void KeepBobbing(Node& node, Vec2 reach, float seconds) {
    Rect& rect = Rect::Of(node);
    // The resting place is read once, so place the node before this call. The node goes by `reach`
    // to both sides of it.
    node.Add<Cycle>(seconds, [&rect, reach, rest = rect.AnchoredPosition()](float phase) {
        rect.SetAnchoredPosition(rest + reach * std::sin(2 * PI * phase));
    });
}

void KeepCycling(Node& node, float seconds, std::function<void(float)> show) {
    node.Add<Cycle>(seconds, std::move(show));
}

void KeepRefreshing(Node& node, Callback refresh) {
    // The phase isn't used, so the period of 1 has no effect: `Cycle` calls back on every update
    // whatever it is.
    KeepCycling(node, 1, [refresh = std::move(refresh)](float /*phase*/) { refresh(); });
}

Image& AddRays(Node& parent, const Place& place, Rgba color) {
    Image& rays = AddImage(parent, place, "ui/rays", color);
    KeepSpinning(rays.Self(), RAYS_SECONDS_PER_TURN);
    return rays;
}

}  // namespace tindrel::Kit
