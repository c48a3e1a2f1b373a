/*
 * Builds and registers four popups: two shops for lives, the lose popup and the free coins popup.
 * Each builder makes a dialog, adds its view to the root with the shell, and then binds buttons to
 * that view. The two shops come from one template that differs in view type, handlers and words,
 * and they share the hearts card with the lose popup. `RegisterLivesPopups` is the way in, as the
 * builders are private to this file.
 */
#include <fmt/format.h>

#include "content/popups/level_popup_templates.h"
#include "content/popups/popup_shell.h"
#include "foundation/configs.h"
#include "screens/popups/buy_coin_view.h"
#include "screens/popups/buy_heart_view.h"
#include "screens/popups/get_more_lives_view.h"
#include "screens/popups/lose_view.h"
#include "screens/shop/free_coins.h"

namespace tindrel {

using namespace Kit;
using enum PopupDataTracking::TRIGGER_BUTTON;

namespace {

/// The row of hearts and the time to the next, on a card 270 high.
LivesPopup::Parts AddLivesCard(Node& panel, float y) {
    // The slots are counted from the middle one to centre the row. With five hearts, for example,
    // the middle slot is 2 and x runs -284, -142, 0, 142, 284. An even number would leave the row
    // half a step off centre.
    constexpr int MIDDLE_SLOT = Configs::MAX_LIVES / 2;  // Of an odd number of hearts, the one in the middle.
    Node& card = AddImage(panel, At(0, y, 780, 270), "ui/card").Self();
    LivesPopup::Parts parts;
    for (int slot = 0; slot < Configs::MAX_LIVES; ++slot) {
        const float x = 142 * static_cast<float>(slot - MIDDLE_SLOT);
        Node& empty = AddImage(card, At(x, 44, 140, 140), "ui/heart_empty").Self();
        // The full heart lies on the empty one as its child and covers it, so switching off the
        // full one uncovers the empty one. The list runs from left to right and holds the full
        // hearts.
        parts.hearts.emplace_back(AddImage(empty, Whole(), "ui/heart").Self());
    }
    AddLabel(card, At(-150, -74), "Next life", Plain(50, COCOA));
    Node& pill = AddImage(card, At(130, -74, 250, 72), "ui/pill", NAVY).Self();
    AddImage(pill, At(Anchor::LEFT, 8, 0, 88, 88), "ui/clock");
    parts.timerText = AddLabel(pill, At(22, 0, 170, 0), "", Plain(52, WHITE));
    return parts;
}

/// A tile with what there is to get, over the button that gets it.
Button& AddLivesOffer(Node& panel, float x, std::string gain, Tone tone, const Caption& cost) {
    // The button is a child of the tile but is returned unbound, since the handler depends on the
    // shop.
    Node& card = AddImage(panel, At(x, -205, 380, 420), "ui/card_blue").Self();
    Node& heart = AddShowpiece(card, At(0, 84, 200, 200), "ui/heart", WHITE);
    AddLabel(heart, At(0, 6), std::move(gain), Outlined(80));
    return AddButton(card, At(0, -106, 334, 146), tone, cost);
}

// `WatchAd` and `Pay` are member functions of `View`, fixed at compile time because `BindTracked`
// takes its method as a template argument. A new `View` must be constructible from a shell and
// `LivesPopup::Parts`, and must have `OnClickClose`.
template <class View, auto WatchAd, auto Pay>
View& BuildLivesShop(Node& root, const PanelLook& look, std::string text) {
    const auto [shell, panel] = AddDialog(root, look, Pause::YES);
    auto& view = root.Add<View>(shell, AddLivesCard(panel, 245));
    AddLabel(panel, At(0, 58, 780, 0), std::move(text), Plain(54));

    const Caption price{"ui/coin", std::to_string(LivesPopup::REFILL_PRICE)};
    // Tiles 380 wide at -200 and 200 leave a gap of 20 and together span 780, the same as the
    // hearts card above.
    BindTracked<WatchAd>(AddLivesOffer(panel, -200, "+1", Tone::GREEN, {"ui/video", "Free"}), view, WATCH_ADS);
    BindTracked<Pay>(AddLivesOffer(panel, 200, fmt::format("+{}", Configs::MAX_LIVES), Tone::ORANGE, price), view,
                     USE_COIN);
    BindTracked<&View::OnClickClose>(AddCloseButton(panel), view, CLOSE);
    return view;
}

BuyHeartView& BuildBuyHeart(Node& root) {
    return BuildLivesShop<BuyHeartView, &BuyHeartView::OnGetFreeClick, &BuyHeartView::OnBuyHeartClick>(
        root, {"More lives", 1040}, "Each try at a level takes a life.");
}

GetMoreLivesView& BuildGetMoreLives(Node& root) {
    return BuildLivesShop<GetMoreLivesView, &GetMoreLivesView::OnGetMoreClick, &GetMoreLivesView::OnRefillClick>(
        root, {"Out of lives!", 1040, Tone::RED}, "Get more and try again right now!");
}

// Has no close button: the ways out offered here are trying again and going home, and the latter
// is reported as `CLOSE`.
LoseView& BuildLose(Node& root) {
    const auto [shell, panel] = AddDialog(root, {"Level failed", 1270, Tone::RED}, Pause::NO);
    auto& view = root.Add<LoseView>(shell, AddLivesCard(panel, -5));
    // Added before the piglet so that it lies behind. The piglet's lower edge, at 155, falls
    // within the shadow's 140 to 220.
    AddImage(panel, At(0, 180, 300, 80), "ui/shadow");
    KeepPulsing(AddImage(panel, At(0, 325, 340, 340), "ui/piglet_sad").Self(), 1.03f, 2.4f);

    Button& retry = AddButton(panel, At(0, -260, 680, 176), Tone::GREEN, {.text = "Try again", .after = "ui/heart"});
    BindTracked<&LoseView::OnTryAgainClick>(retry, view, CONFIRM);
    BindTracked<&LoseView::OnHomeClick>(AddButton(panel, At(0, -444, 460, 146), Tone::BLUE, {"ui/home", "Home"}), view,
                                        CLOSE);
    return view;
}

BuyCoinView& BuildBuyCoin(Node& root) {
    const auto [shell, panel] = AddDialog(root, {"Free coins", 1040}, Pause::YES);
    auto& view = root.Add<BuyCoinView>(shell);
    AddShowpiece(panel, At(0, 205, 380, 330), "ui/coin_pile", GOLD);
    AddLabel(panel, At(0, 30), fmt::format("+{}", FreeCoins::AMOUNT), Outlined(130, GOLD));
    // The minutes follow the constant: a cooldown of 600 seconds reads as 10 minutes.
    AddParagraph(panel, At(0, -125, 780, 0),
                 fmt::format("Watch a short video for coins.\nA new one comes every {} minutes.",
                             Configs::FREE_REWARD_COOLDOWN_SECONDS / 60),
                 Plain(50));
    BindTracked<&BuyCoinView::OnGetFree>(AddButton(panel, At(0, -318, 560, 170), Tone::GREEN, {"ui/video", "Watch"}),
                                         view, WATCH_ADS);
    BindTracked<&BuyCoinView::OnClickClose>(AddCloseButton(panel), view, CLOSE);
    return view;
}

}  // namespace

void RegisterLivesPopups() {
    // The view type is deduced from the builder's return type and gives the catalogue key, so two
    // builders returning the same view would share a key.
    RegisterPopup(BuildLose);
    RegisterPopup(BuildGetMoreLives);
    RegisterPopup(BuildBuyHeart);
    RegisterPopup(BuildBuyCoin);
}

}  // namespace tindrel
