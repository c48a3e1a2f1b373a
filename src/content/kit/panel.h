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

/// The red cross on the panel's top right corner.
Button& AddCloseButton(Node& panel);

}  // namespace tindrel::Kit
