#pragma once

/// The pieces that screens are put together from. Each function adds a child to `parent` and returns what a template
/// wires up.

#include <string>

#include "content/kit/style.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace tindrel::Kit {

/// The smallest side of a button that a finger can be sure to hit.
inline constexpr float TOUCH_SIZE = 130;

/// Follows the screen's shape.
Canvas& AddCanvas(Node& parent, std::string name, int order);

/// In a place with no size, at the picture's own.
Image& AddImage(Node& parent, const Place& place, Picture picture, Rgba color = WHITE);

/// All of the parent in one colour; it takes the pointer.
Image& AddBackdrop(Node& parent, Rgba color);

Label& AddLabel(Node& parent, const Place& place, std::string text, const TextStyle& style);

/// Wrapped to the place's width.
Label& AddParagraph(Node& parent, const Place& place, std::string text, const TextStyle& style = Plain(54));

AlphaGroup& AddGroup(Node& parent, const Place& place, std::string name = {});
Node& AddRow(Node& parent, const Place& place, float spacing);
Node& AddColumn(Node& parent, const Place& place, float spacing);

/// A button with no look of its own. What is put on `FaceOf` it sinks under the finger.
Button& AddBareButton(Node& parent, const Place& place);
Node& FaceOf(const Button& button);

/// The glossy plate of a button of that tone.
Picture Plate(Tone tone);

/// A glossy button with only a picture, which takes `iconShare` of its height.
Button& AddIconButton(Node& parent, const Place& place, Tone tone, Picture icon, float iconShare = 0.6f);

/// Side by side on a button: "▶ Get 80 ●". Whatever is empty is left out.
struct Caption {
    Picture before;
    std::string text;
    Picture after;
    std::string lead;  ///< A fixed word in front of a text that changes.
};

/// A glossy button. Its caption is sized from its height, and stays centred when the text changes.
Button& AddButton(Node& parent, const Place& place, Tone tone, const Caption& caption);

/// The label of its caption's text.
Label& LabelOf(const Button& button);

/// A dark track; returns the fill, which is empty.
Image& AddProgressBar(Node& parent, const Place& place, Rgba color = LEAF);

/// Endless motion for decoration. It runs while the node is active, also when the game is paused.
void KeepSpinning(Node& node, float secondsPerTurn);
void KeepPulsing(Node& node, float scale, float seconds);
void KeepBobbing(Node& node, Vec2 reach, float seconds);

/// Any other such motion: `show` gets a phase that runs from 0 to 1 over and over.
void KeepCycling(Node& node, float seconds, std::function<void(float phase)> show);

/// Runs `refresh` every frame while the node is active: for decoration that mirrors some state of the game.
void KeepRefreshing(Node& node, Callback refresh);

/// A slowly turning sunburst, to stand behind a prize.
Image& AddRays(Node& parent, const Place& place, Rgba color);

}  // namespace tindrel::Kit
