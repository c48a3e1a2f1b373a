/*
 * Stages a tutorial step and leads the player's tap to `TutorialManager::NextStep`. A target in
 * the level gets there through the mask's click callback; a UI button gets there through a copy
 * made on this canvas, whose press is remembered and tried again each frame until `AllowAddDeck`
 * permits it. Copy and hand are each held as a pair of node and leader, and `OnUpdate` moves the
 * node to where its leader now appears on screen.
 */
#include "screens/tutorial/highlight_overlay.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/copy_look.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "screens/hud/btn_booster.h"
#include "screens/hud/game_ui.h"
#include "screens/tutorial/hand_tut.h"
#include "screens/tutorial/mask_overlay.h"

namespace tindrel {
namespace {

/// Canvas units from where a thing stands in the level up to the hand.
constexpr float WORLD_LIFT = 50;

constexpr float BOX_START_SCALE = 0.6f;
constexpr float BOX_POP_SECONDS = 0.3f;
constexpr float FLASH_ALPHA = 0.85f;
constexpr float FLASH_FADE_SECONDS = 0.5f;

/// An empty text hides the box.
void ShowInBox(Label& label, std::string_view text) {
    Node& box = *label.Self().Parent();
    label.SetText(std::string(text));
    box.SetActive(!text.empty());
    // A pop still running from the last text would go on scaling the box, so it is ended first.
    // The new one is unscaled and plays even while game time stands still.
    Tweens::Kill(&box);
    if (text.empty()) return;
    Tweens::Scale(box, 1, BOX_POP_SECONDS).From(Vec3(BOX_START_SCALE)).SetEase(Ease::OUT_BACK).Unscaled();
}

}  // namespace

Node* HighlightOverlay::BoosterButton(int index) const {
    const Ref<GameUI> hud = GameUI::Instance();
    if (!hud || index < 0 || index >= std::ssize(hud->BoosterButtons())) return nullptr;
    return &hud->BoosterButtons()[index]->Button().Self();
}

void HighlightOverlay::HighlightWorldSpaceObject(Node& obj) {
    _parts.maskOverlay->SetShown(true);
    _parts.maskOverlay->SetTargetObject(&obj, [](Node&) { TutorialManager::Instance()->NextStep(); });
}

void HighlightOverlay::HighlightUIObject(Node& button) {
    // Clears the description too, so a text for this step has to be set after this call.
    DisableHighlight();
    _parts.maskOverlay->SetShown(true);

    Node& node = AddRect(Self(), {}, "ClonedButton");
    Rect::Of(node).SetSize(Rect::Of(button).Size());
    Button& copy = node.Add<Button>(&CopyLook(button, node));
    copy.Name = "TutorialManager.NextStep";
    copy.OnClick.Subscribe(this, &HighlightOverlay::OnClickCopy);
    _clonedButton = {node, button};
    Follow(_clonedButton);
}

void HighlightOverlay::OnClickCopy() {
    if (!_clonedButton.leader) return;
    // A booster is of no use while a shooter is still on its way to the deck, and the lesson would be lost: the press
    // waits for it to land.
    _isCopyPressed = true;
    PressCopyWhenReady();
}

void HighlightOverlay::PressCopyWhenReady() {
    if (!_isCopyPressed || !_clonedButton.leader || !GameController::Instance()->AllowAddDeck) return;
    // Cleared before the button's listeners run, so one press raises the button once even if they
    // lead back here.
    _isCopyPressed = false;
    _clonedButton.leader->Get<Button>()->OnClick.Raise();
    TutorialManager::Instance()->NextStep();
}

void HighlightOverlay::HighLightObject(Node& obj) {
    _parts.maskOverlay->HighLightObject(obj);
}

void HighlightOverlay::SetDescriptionText(std::string_view text) {
    ShowInBox(*_parts.descriptionText, text);
}

void HighlightOverlay::DisableHighlight() {
    _parts.maskOverlay->SetShown(false);
    _parts.maskOverlay->SetTargetObject(nullptr, {});
    SetDescriptionText({});
    Dismiss(_clonedButton);
    // A press still waiting for the deck belongs to the old button and must not go to the next
    // copy.
    _isCopyPressed = false;
}

void HighlightOverlay::SetTextIntro(std::string_view text) {
    ShowInBox(*_parts.txtIntro, text);
}

void HighlightOverlay::ShowHand(Node& obj, float angle) {
    HideHand();
    HandTut& hand = Instantiate(_parts.handTut, &Self());
    hand.FocusAnim();
    _currentHand = {hand.Self().SetLocalRotation(Euler(0, 0, angle)), obj};
    Follow(_currentHand);
}

void HighlightOverlay::HideHand() {
    Dismiss(_currentHand);
}

void HighlightOverlay::HighlightObject(Node& target, float duration) {
    Image& flash = *_parts.maskStandalone;
    flash.Self().SetActive(true);
    Tweens::Kill(&flash);
    // With a `duration` of 2 the image stays at 0.85 for two seconds and is clear at 2.5.
    Tweens::Fade(flash, 0, FLASH_FADE_SECONDS)
        .From(FLASH_ALPHA)
        .SetDelay(duration)
        .Unscaled()
        .OnComplete(&flash, [&flash] { flash.Self().SetActive(false); });
    target.SetParent(&Self());
}

void HighlightOverlay::OnUpdate() {
    PressCopyWhenReady();
    Follow(_clonedButton);
    Follow(_currentHand);
}

// Leader and follower may live in different spaces, so positions go through screen points. Without
// a main camera, a thing in the level leaves its follower where it is.
void HighlightOverlay::Follow(const Follower& follower) const {
    if (!follower.node || !follower.leader) return;
    const Canvas& own = *Self().Get<Canvas>();
    const Vec3 position = follower.leader->Position();
    if (const auto* canvas = follower.leader->GetInParents<Canvas>()) {
        follower.node->SetPosition(own.ScreenToWorld(canvas->WorldToScreen(position)));
    } else if (const Camera* camera = Camera::Main()) {
        // The lift is added in local space, so it stays 50 canvas units at any canvas scale: a
        // foot at y 120 puts the hand at 170. This needs the follower to be a direct child of this
        // node.
        const Vec3 foot = Self().ToLocal(own.ScreenToWorld(camera->WorldToScreen(position)));
        follower.node->SetLocalPosition(foot + UP * WORLD_LIFT);
    }
}

void HighlightOverlay::Dismiss(Follower& follower) {
    if (follower.node) follower.node->DestroyNow();
    follower = {};
}

}  // namespace tindrel
