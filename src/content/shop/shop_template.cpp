/*
 * Builds the shop's node tree and the ShopView that drives it, either as a popup or as a page.
 * Both entry points make a shell and pass it to BuildShop, which stacks the backdrop, the counter,
 * the scrolling cards, the awning and the close button in drawing order. The card builders share
 * one ShopView::Parts: they add their nodes to its scroll view and record in it what the view
 * needs later. The view is therefore added last, once the parts are complete. Lives, timer and
 * booster counts keep themselves current by polling the managers.
 */
#include "content/shop/shop_template.h"

#include "content/kit/ornaments.h"
#include "content/popups/popup_shell.h"
#include "engine/ui/scroll_view.h"
#include "foundation/lives_manager.h"
#include "foundation/user_data.h"
#include "screens/shop/free_coins.h"
#include "screens/shop/shop_item_anim.h"

namespace tindrel {

using namespace Kit;
using Configs::BOOSTER_TYPE;

namespace {

constexpr float CARD_WIDTH = 960;
constexpr float AWNING_WIDTH = 720;
constexpr float AWNING_HEIGHT = 266;
constexpr float COUNTER_HEIGHT = 100;
constexpr float HEIGHT_FOR_COUNTER = 2000;
constexpr float ITEM_HALF_FADE = 0.15f;

/// A label that follows something the player owns.
void AddReadout(Node& parent, const Place& place, const TextStyle& style, const std::function<std::string()>& read) {
    // Shows the value at once, so the label does not start out blank before the first refresh.
    Label& label = AddLabel(parent, place, read(), style);
    // The refresher belongs to the label's own node. It holds the label by reference but `read` by
    // copy, because the caller's function need not outlive this call.
    KeepRefreshing(label.Self(), [&label, read] { label.SetText(read()); });
}

/// An item of the list, with its name on a plate across its top edge.
Node& AddCard(ShopView::Parts& parts, float height, std::string title, Tone tone) {
    // The item is 50 taller than its card. The plate is 108 high and centred 54 below the item's
    // top, so it stands 50 above the card's edge and covers the card's first 58.
    AlphaGroup& item = AddGroup(parts.scrollRect->Content().Self(), At(0, 0, CARD_WIDTH, height + 50));
    // The animations are collected in the order in which the cards are added, which is their order
    // in the list.
    parts.itemAnims.emplace_back(item.Self().Add<ShopItemAnim>(
        ShopItemAnim::Parts{.duration = ITEM_HALF_FADE, .canvasGroup = item, .rectTransform = item.Frame()}));

    Node& card = AddImage(item.Self(), Inset(0, 50, 0, 0), "ui/bubble", CREAM).Self();
    Node& plate = AddImage(item.Self(), At(Anchor::TOP, 0, -54, 480, 108), Plate(tone)).Self();
    AddLabel(plate, At(0, 7, 420, 0), std::move(title), Outlined(58));
    return card;
}

void AddLives(ShopView::Parts& parts) {
    Node& card = AddCard(parts, 240, "Your lives", Tone::RED);
    Node& hearts = AddRow(card, At(-120, -8), 2);
    for (int life = 0; life < Configs::MAX_LIVES; ++life) {
        Image& heart = AddImage(hearts, At(0, 0, 120, 120), "ui/heart");
        KeepRefreshing(heart.Self(), [&heart, life] {
            const char* held = LivesManager::IsInfinityLives() ? "ui/heart_infinite" : "ui/heart";
            // With 3 lives the hearts 0 to 2 are held and the later ones are empty. Infinite lives
            // change the picture of the held hearts but not how many count as held.
            heart.SetPicture(life < LivesManager::Lives() ? held : "ui/heart_empty");
        });
    }
    Node& timer = AddImage(card, At(320, -8, 210, 82), "ui/pill", INDIGO).Self();
    AddReadout(timer, Whole(12), Outlined(54), LivesManager::TimerText);
}

void AddBooster(Node& row, BOOSTER_TYPE type, Picture icon, std::string name) {
    Node& tile = AddImage(row, At(0, 0, 272, 280), "ui/card_blue").Self();
    AddImage(tile, At(0, 36, 170, 170), std::move(icon));
    AddLabel(tile, At(0, -86, 240, 0), std::move(name), Plain(44));
    Node& badge = AddImage(tile, At(Anchor::TOP_LEFT, 26, -26, 92, 92), "ui/badge_green").Self();
    AddReadout(badge, At(0, 2, 68, 0), Outlined(52),
               [type] { return std::to_string(UserData::GetBoosterUseCount(type)); });
}

void AddBoosters(ShopView::Parts& parts) {
    Node& row = AddRow(AddCard(parts, 420, "Your boosters", Tone::BLUE), At(0, -14), 28);
    AddBooster(row, BOOSTER_TYPE::SLOT, "ui/booster_slot", "Extra slot");
    AddBooster(row, BOOSTER_TYPE::MOVE, "ui/booster_move", "Move");
    AddBooster(row, BOOSTER_TYPE::SUPER, "ui/booster_super", "Super shot");
}

void AddFreeCoins(ShopView::Parts& parts) {
    Node& card = AddCard(parts, 520, "Free coins", Tone::ORANGE);
    AddRays(card, At(-230, -6, 470, 470), GOLD);
    Node& pile = AddImage(card, At(-230, -6, 360, 312), "ui/coin_pile").Self();
    KeepPulsing(pile, 1.04f, 2);
    AddTwinkles(card, At(-230, 0, 340, 300), 3);

    // The text takes its number from FreeCoins::AMOUNT, so the card follows a change of that
    // constant.
    AddLabel(card, At(210, 110), "+" + std::to_string(FreeCoins::AMOUNT), Outlined(132, GOLD));
    AddLabel(card, At(210, 4, 420, 0), "Watch a short video", Plain(46));
    Button& claim = AddButton(card, At(210, -120, 420, 150), Tone::GREEN, {.before = "ui/video", .text = "Get"});
    parts.btnClaimVideoCoin = claim;
    parts.tmpFreeCoin = LabelOf(claim);
    parts.notitFreeCoin = AddNotice(FaceOf(claim), Anchor::TOP_RIGHT, -14, -10);
    parts.positionClaimVideoCoin = pile;
}

void AddShopFront(Node& panel) {
    // Seven awnings stand 720 apart but are 722 wide, so neighbours overlap by 2 and show no seam.
    // Together they reach 2521 to either side of the centre.
    for (const float slot : {-3.0f, -2.0f, -1.0f, 0.0f, 1.0f, 2.0f, 3.0f}) {
        AddImage(panel, At(Anchor::TOP, slot * AWNING_WIDTH, -AWNING_HEIGHT / 2, AWNING_WIDTH + 2, AWNING_HEIGHT),
                 "ui/awning")
            .Stretches = true;
    }
    Node& sign = AddImage(panel, At(Anchor::TOP, 0, -108, 340, 150), Plate(Tone::PURPLE)).Self();
    AddLabel(sign, At(0, 10), "Shop", Outlined(90));
}

/// Piglets behind a wooden counter, on a screen tall enough to leave room beneath the list.
void AddCounter(Node& panel, float barHeight) {
    // The counter gets a full-size parent to carry the refresher. That parent stays active, so the
    // check does not depend on the node that it switches off.
    Node& counter = AddRect(AddRect(panel, Whole()), Band(Anchor::BOTTOM, COUNTER_HEIGHT, barHeight));
    KeepRefreshing(*counter.Parent(), [&panel, &counter, barHeight] {
        // Checked again on each refresh, so a resized panel is followed. With a bar of 180, a
        // panel 2200 high leaves 2020 and shows the counter, while one of 2100 leaves 1920 and
        // hides it.
        counter.SetActive(Rect::Of(panel).Size().y - barHeight >= HEIGHT_FOR_COUNTER);
    });
    // Each figure is placed by its bottom edge, `sunk` below the counter's top. The figures must
    // be added before the wooden images, which then cover their lower ends.
    const auto standBehind = [&counter](const Picture& picture, float x, float size, float sunk) -> Node& {
        return AddImage(counter, At(Anchor::TOP, x, -sunk, size, size).WithPivot(Anchor::BOTTOM), picture).Self();
    };
    standBehind("ui/coin_pile", -350, 230, 44);
    KeepHopping(standBehind("ui/piglet_yellow", -130, 220, 36), 36, 3.3f, 0.4f);
    KeepHopping(standBehind("ui/piglet_cheer", 110, 280, 44), 36, 2.7f);
    standBehind("ui/chest", 355, 190, 26);
    AddImage(counter, Whole(), {}, Hex(0x86491F)).TopColor = Hex(0xC47C35);
    AddImage(counter, Band(Anchor::TOP, 44, 6), {}, NAVY);
    AddImage(counter, Band(Anchor::TOP, 32), {}, Hex(0xC47C35)).TopColor = Hex(0xF5C07A);
}

ShopView& BuildShop(Node& root, const Popup::Shell& shell, float barHeight) {
    Node& panel = shell.panel->Self();
    // Cuts off the awnings, which are laid out far wider than the panel.
    Rect::Of(panel).ClipsChildren = true;
    AddBackdrop(panel, Hex(0x6872DE)).TopColor = Hex(0x434AA8);
    Node& twinkles = AddTwinkles(panel, At(0, 0, 1400, 2200), 8);
    // Starts hidden; the view receives the node among its particles.
    twinkles.SetActive(false);
    AddCounter(panel, barHeight);

    // The viewport starts 180 below the top, behind the awning of 266, so cards slide away under
    // it. The list's padding of 100 puts the first card at 280, just clear of the awning.
    ShopView::Parts parts{.scrollRect = AddRect(panel, Inset(0, 180, 0, barHeight)).Add<ScrollView>(),
                          .particles = {twinkles}};
    auto& list = parts.scrollRect->Content().Self().Add<Layout>(Layout::Direction::COLUMN, 20.0f);
    list.FitsContent = true;
    list.Padding = 100;
    AddLives(parts);
    AddBoosters(parts);
    AddFreeCoins(parts);
    // Runs after the last card is in, so that the column is laid out with all three.
    list.Arrange();

    // Has to follow the list, or the cards would be drawn over the awning. The close button comes
    // later still, to lie on top of both.
    AddShopFront(panel);
    parts.btnClose =
        AddIconButton(panel, At(Anchor::TOP_LEFT, 110, -105, TOUCH_SIZE, TOUCH_SIZE), Tone::RED, "ui/close", 0.5f);
    return root.Add<ShopView>(shell, parts);
}

}  // namespace

ShopView& BuildShopPopup(Node& root) {
    // No bar covers the popup, so the list reaches the panel's bottom and the counter is judged by
    // the full height.
    return BuildShop(root, AddShell(root, Pause::YES), 0);
}

ShopView& BuildShopPage(Node& root, float barHeight) {
    const Popup::Shell shell = AddShell(root, Pause::NO);
    // The page keeps the shell's mask but makes it transparent, so it does not darken what is
    // around it.
    shell.mask->Color = CLEAR;
    return BuildShop(root, shell, barHeight);
}

}  // namespace tindrel
