#pragma once

#include <string>

#include "content/kit/widgets.h"

namespace tindrel::Kit {

/// The framed cream panel of a dialog with its title plate. It is 920 wide, of which about 780 can be used; the title
/// reaches 130 down from its top edge and the frame 70 up from its bottom.
struct PanelLook {
    std::string title;
    float height = 1000;
    Tone tone = Tone::ORANGE;  ///< ORANGE, RED or PURPLE.
};

/// Puts the panel at the middle of `parent`, and returns the node to place its content on.
Node& AddPanel(Node& parent, const PanelLook& look);

Label& TitleOf(Node& panel);

/// A figure that looks over the panel's title from behind.
void AddPeeker(Node& panel, Picture figure);

/// The picture that a dialog is about, breathing gently before rays of that colour. Returns the picture's node.
Node& AddShowpiece(Node& parent, const Place& place, Picture picture, Rgba light);

/// The red cross on the panel's top right corner.
Button& AddCloseButton(Node& panel);

}  // namespace tindrel::Kit
