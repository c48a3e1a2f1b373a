/*
 * Builds and registers the two popups that offer a way to go on with a stuck level. Both come from
 * `BuildRescue`, which takes the title, the offer and a function that draws the picture, and which
 * binds paying, watching an ad, giving up, closing and peeking to the view. The parts are made
 * before the view, and the buttons after it, because they need it to bind to.
 */
#include "content/popups/level_popup_templates.h"
#include "content/popups/popup_shell.h"
#include "screens/framework/custom_hold_button.h"
#include "screens/popups/rescue_views.h"

namespace tindrel {

using namespace Kit;
using enum PopupDataTracking::TRIGGER_BUTTON;

namespace {

// Called for both reward frames, so each has its own button for the same price and operation.
void AddCoinButton(Node& frame, const Place& place, RescueView& view) {
    Button& button = AddButton(frame, place, Tone::ORANGE, {"ui/coin", std::to_string(RescueView::PRICE)});
    BindTracked<&RescueView::OnUseCoinClick>(button, view, USE_COIN);
}

void AddPeekLook(Node& button) {
    AddImage(button, Whole(10), "ui/pill", INDIGO);
    AddImage(button, At(Anchor::LEFT, 96, 0, 96, 96), "ui/eye");
    AddLabel(button, At(50, 2, 520, 0), "Hold to see the board", Outlined(54));
}

// Holding calls `OnHoldView(true)` and letting go calls it with false. Both are needed, as the
// view learns of the end of a peek from the second. This path does not go through `BindTracked`,
// so it sets its own operation name and reports no press.
void BindPeek(Node& button, RescueView& view) {
    auto& hold = button.Add<CustomHoldButton>();
    hold.Name = TypeName(typeid(view)) + ".OnHoldView";
    hold.OnTouchBegan.Subscribe(&view, [&view] { view.OnHoldView(true); });
    hold.OnTouchReleased.Subscribe(&view, [&view] { view.OnHoldView(false); });
}

// `addPicture` is a plain function pointer, so it takes a free function or a lambda without
// captures. `View` must be a `RescueView` that can be made from a shell and the parts.
template <class View>
View& BuildRescue(Node& root, std::string title, std::string offer, void (*addPicture)(Node& card)) {
    const auto [shell, panel] = AddDialog(root, {std::move(title), 1120, Tone::RED}, Pause::NO);
    addPicture(AddImage(panel, At(0, 235, 780, 360), "ui/card").Self());
    AddParagraph(panel, At(0, -35, 780, 0), std::move(offer));

    // The backdrop fades with the panel, so that the board can really be seen.
    const RescueView::Parts parts{.btnHold = shell.mask->Self().template Add<AlphaGroup>(),
                                  .frameGiveUp = AddRect(panel, At(0, -215)),
                                  .frameReward = AddRect(panel, At(0, -215)),
                                  .txtHold = AddRect(panel, At(Anchor::BOTTOM, 0, -100, 740, 140))};
    View& view = root.Add<View>(shell, parts);

    // The two frames share one place and would overlap if shown together: one holds a single wide
    // coin button, the other a coin button and an ad button side by side.
    AddCoinButton(*parts.frameGiveUp, At(0, 0, 620, 170), view);
    AddCoinButton(*parts.frameReward, At(-200, 0, 380, 170), view);
    BindTracked<&RescueView::OnAdClick>(
        AddButton(*parts.frameReward, At(200, 0, 380, 170), Tone::GREEN, {"ui/video", "Free"}), view, WATCH_ADS);
    // Giving up and the corner's close button are both reported as `CLOSE`, yet they call
    // different operations of the view.
    BindTracked<&RescueView::OnGiveUpClick>(
        AddButton(panel, At(0, -392, 380, TOUCH_SIZE), Tone::GREY, {.text = "Give up"}), view, CLOSE);
    BindTracked<&RescueView::OnClickClose>(AddCloseButton(panel), view, CLOSE);
    AddPeekLook(*parts.txtHold);
    BindPeek(*parts.txtHold, view);
    return view;
}

void AddFullDeck(Node& card) {
    // The deck ends at 195, exactly where the pulsing slot begins, so the slot reads as the next
    // one in the row.
    AddImage(card, At(-85, 0, 560, 243), "ui/deck_full");
    KeepPulsing(AddImage(card, At(280, -14, 170, 170), "ui/booster_slot").Self(), 1.1f, 1.1f);
}

void AddZipBag(Node& card) {
    KeepPulsing(AddImage(card, At(0, 0), "ui/preview_zip_bag").Self(), 1.04f, 1.4f);
}

NoSpaceView& BuildNoSpace(Node& root) {
    return BuildRescue<NoSpaceView>(root, "Out of space!", "Add one more slot to your deck\nand keep playing!",
                                    AddFullDeck);
}

UnstuckGridView& BuildUnstuckGrid(Node& root) {
    return BuildRescue<UnstuckGridView>(root, "No way out!", "Open the closed zip bags\nand keep playing!", AddZipBag);
}

}  // namespace

void RegisterRescuePopups() {
    RegisterPopup(BuildNoSpace);
    RegisterPopup(BuildUnstuckGrid);
}

}  // namespace tindrel
