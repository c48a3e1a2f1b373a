#pragma once

#include "engine/scene/world.h"
#include "gameplay/tutorial/tutorial_view.h"

namespace tindrel {

class HandTut;
class Image;
class Label;
class MaskOverlay;

/// Draws the tutorial: the mask, the texts, the hand, and a copy of the button to press. It sits on the canvas that
/// lies above the mask and the lifted things. Hand and copy follow what they stand for, so a resize moves them too.
class HighlightOverlay final : public Component, public PerFrame, public TutorialView {
public:
    struct Parts {
        Ref<MaskOverlay> maskOverlay;
        Ref<Label> descriptionText;  ///< Each text's parent is its box, switched off.
        Ref<Label> txtIntro;
        Ref<Image> maskStandalone;  ///< Of `HighlightObject`; switched off.
        Template<HandTut> handTut;
    };

    explicit HighlightOverlay(Parts parts) : _parts(std::move(parts)) {}

    Node* BoosterButton(int index) const override;
    void HighlightWorldSpaceObject(Node& obj) override;

    /// A press on the copy does what the button does, and then moves the tutorial on.
    void HighlightUIObject(Node& button) override;
    void HighLightObject(Node& obj) override;
    void SetDescriptionText(std::string_view text) override;
    void DisableHighlight() override;

    void SetTextIntro(std::string_view text) override;
    void DisableTextTut() override { SetTextIntro({}); }

    void ShowHandAtWorldObject(Node& obj, float angle) override { ShowHand(obj, angle); }
    void ShowHandAtUIObject(Node& obj, float angle) override { ShowHand(obj, angle); }
    void HideHand() override;

    /// No tutorial: the screen goes dark behind that piece of UI for `duration` seconds of real time, and clears again.
    void HighlightObject(Node& target, float duration);

private:
    /// A node of this canvas that keeps to something elsewhere.
    struct Follower {
        Ref<Node> node;
        Ref<Node> leader;
    };

    void OnCreate() override { TutorialView::Connect(*this); }
    void OnUpdate() override;

    void ShowHand(Node& obj, float angle);
    void OnClickCopy();
    void PressCopyWhenReady();
    void Follow(const Follower& follower) const;
    static void Dismiss(Follower& follower);

    Parts _parts;
    Follower _clonedButton;
    bool _isCopyPressed = false;  ///< The copy was pressed, and its button waits to be.
    Follower _currentHand;
};

}  // namespace tindrel
