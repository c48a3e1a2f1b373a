#pragma once

#include <string_view>

#include "foundation/upward.h"

namespace tindrel {

class Node;

/// What a tutorial asks to have drawn. `HighlightOverlay` answers, and calls `TutorialManager::NextStep` when the
/// player has touched what is highlighted.
class TutorialView : public Upward<TutorialView> {
public:
    /// The HUD's booster button at that position, or null.
    virtual Node* BoosterButton(int /*index*/) const { return nullptr; }

    /// Both mask the whole screen but for that one target.
    virtual void HighlightWorldSpaceObject(Node& /*obj*/) {}
    virtual void HighlightUIObject(Node& /*button*/) {}

    /// Lifts one more object above the mask; it takes no tap.
    virtual void HighLightObject(Node& /*obj*/) {}

    /// The text that goes with the mask.
    virtual void SetDescriptionText(std::string_view /*text*/) {}
    virtual void DisableHighlight() {}

    /// A text with no mask.
    virtual void SetTextIntro(std::string_view /*text*/) {}
    virtual void DisableTextTut() {}

    /// The hand stays with the object. At an angle of 0 degrees it points up the screen.
    virtual void ShowHandAtWorldObject(Node& /*obj*/, float /*angle*/) {}
    virtual void ShowHandAtUIObject(Node& /*obj*/, float /*angle*/) {}
    virtual void HideHand() {}
};

}  // namespace tindrel
