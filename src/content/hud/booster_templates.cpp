/*
 * Builds the booster button of the HUD, the popup that offers more of a booster for coins or a
 * video, and the item that shows a reward. The button is added directly to a parent, while
 * `RegisterBoosterOffer` only stores the builders of the other two for later use. Each builder
 * lays out its nodes first and then passes them to a view class as `Parts`, which takes over from
 * there.
 */
#include "content/hud/booster_templates.h"

#include <fmt/format.h>

#include "content/kit/ornaments.h"
#include "content/popups/popup_shell.h"
#include "screens/hud/btn_booster.h"
#include "screens/hud/item_reward.h"
#include "screens/popups/get_view.h"

namespace tindrel {

using namespace Kit;

namespace {

constexpr float PRIZE_SIZE = 300;

/// Light that turns and throbs behind the button.
Node& AddArmedEffect(Node& face) {
    Node& effect = AddRect(face, Whole(), "Armed");
    KeepPulsing(AddImage(effect, At(0, 0, 400, 400), "ui/glow", GOLD).Self(), 1.15f, 0.9f);
    KeepSpinning(AddImage(effect, At(0, 0, 400, 400), "ui/rays", CREAM).Self(), 8);
    // The negative inset lets the white plate stand out 10 on each side, so it shows as a rim
    // around the button.
    AddImage(effect, Whole(-10), "ui/rounded_wide", WHITE);
    effect.SetActive(false);
    return effect;
}

ItemReward& BuildItemReward(Node& root) {
    Rect::Of(root);
    AddRays(root, At(0, 0, 600, 600), GOLD.WithAlpha(0.7f));
    const ItemReward::Parts parts{
        .preview = AddImage(root, At(0, 0, PRIZE_SIZE, PRIZE_SIZE), {}),
        .textValue = AddLabel(root, At(130, -120), "", Outlined(110)),
        .imgClone = AddImage(root, At(0, 0, PRIZE_SIZE, PRIZE_SIZE), {}),
    };
    parts.imgClone->Self().SetActive(false);
    return root.Add<ItemReward>(parts);
}

GetView& BuildGetView(Node& root) {
    const Dialog dialog = AddDialog(root, {.height = 1260, .tone = Tone::PURPLE}, Pause::YES);
    Node& stage = AddImage(dialog.panel, At(0, 270, 720, 400), "ui/rounded", Hex(0x6872DE)).Self();
    // The rays are 620 high and the glow 520, but the stage only 400, so without clipping they
    // would spill over the rest of the panel.
    Rect::Of(stage).ClipsChildren = true;
    AddRays(stage, At(0, 0, 620, 620), WHITE.WithAlpha(0.55f));
    AddImage(stage, At(0, 0, 520, 520), "ui/glow", CREAM);
    AddTwinkles(stage, Whole(40), 3);
    Image& icon = AddImage(stage, At(0, 0, PRIZE_SIZE, PRIZE_SIZE), {});
    KeepBobbing(icon.Self(), {0, 8}, 2);

    // One node holds both buttons, so that the view can treat them as a unit through
    // `frameButton`.
    Node& buttons = AddRect(dialog.panel, At(0, -335), "Buttons");
    Button& coin = AddButton(buttons, At(0, 92, 680, 165), Tone::GREEN, {.before = "ui/coin", .text = "0"});
    Node& pack = AddImage(FaceOf(coin), At(Anchor::TOP_RIGHT, -30, -16, 120, 120), "ui/badge_red").Self();
    // Takes the number from `BtnBooster::COIN_PACK`, so the badge follows when that constant
    // changes.
    AddLabel(pack, At(0, 3), fmt::format("x{}", BtnBooster::COIN_PACK), Outlined(58));
    Button& video = AddButton(buttons, At(0, -92, 680, 165), Tone::BLUE, {.before = "ui/video", .text = "Get"});

    GetView& view =
        root.Add<GetView>(dialog.shell, GetView::Parts{
                                            .txtTitle = TitleOf(dialog.panel),
                                            .txtDescription = AddParagraph(dialog.panel, At(0, -40, 740, 180), ""),
                                            .imgIcon = icon,
                                            .txtPrice = LabelOf(coin),
                                            .txtGetBooster = LabelOf(video),
                                            .frameButton = buttons,
                                            .dataBootersSO = DataBootersSO::Load(),
                                        });
    using enum PopupDataTracking::TRIGGER_BUTTON;
    // Every button is bound together with its own trigger value, so that buying with coins,
    // watching an ad and closing can be told apart in the tracking.
    BindTracked<&GetView::OnClickCoin>(coin, view, USE_COIN);
    // An ad is asked for also while the offer comes up.
    BindTracked<&GetView::OnClickReward>(video, view, WATCH_ADS, PopupDataTracking::WhileMoving::REPORTED);
    BindTracked<&GetView::OnClickClose>(AddCloseButton(dialog.panel), view, CLOSE);
    return view;
}

}  // namespace

// `place` needs a real width in `size.x`, since the label of the unlock level is made 32 narrower
// than that, leaving 16 on each side.
BtnBooster& AddBoosterButton(Node& parent, const Place& place, const BootersData& booster) {
    Button& button = AddBareButton(parent, place);
    Node& face = FaceOf(button);
    // Comes before the plate, because what is added first lies behind.
    Node& effect = AddArmedEffect(face);

    Image& plate = AddImage(face, Whole(), Plate(Tone::ORANGE));
    Image& icon = AddImage(plate.Self(), Inset(20, 14, 20, 28), booster.icon);

    // Covers the plate and the icon when shown, as it fills the same face and is added after them.
    // The badge comes later still and lies over the lock.
    Node& lock = AddImage(face, Whole(), Plate(Tone::GREY)).Self();
    AddImage(lock, At(0, 28, 84, 84), "ui/lock");

    Image& badge = AddImage(face, At(Anchor::BOTTOM_RIGHT, -10, 20, 76, 76), "ui/badge_red");
    // Each entry of `icons` pairs an image with its normal and its off picture. The off picture is
    // found by name, so a booster whose icon is "ui/x" also needs a picture "ui/x_off".
    return button.Self().Add<BtnBooster>(BtnBooster::Parts{
        .boosterType = booster.booter,
        .levelUnlock = booster.levelUnlock,
        .button = button,
        .icons = {{plate, Plate(Tone::ORANGE), Plate(Tone::GREY)}, {icon, booster.icon, booster.icon.Name() + "_off"}},
        .framePreview = plate.Self(),
        .frameLock = lock,
        .txtLevelUnlock = AddLabel(lock, At(0, -36, place.size.x - 32, 0), "", Outlined(40)),
        .eff = effect,
        .badge = badge,
        .iconImages = {"ui/badge_green", "ui/badge_red"},
        .textCount = AddLabel(badge.Self(), At(0, 2, 54, 0), "", Outlined(48)),
        .btnPlus = AddImage(badge.Self(), Whole(15), "ui/plus").Self(),
    });
}

void RegisterBoosterOffer() {
    RegisterPopup(BuildGetView);
    // The reward item is no popup, so it goes straight into the catalogue under its own address.
    Catalogue::Get().Add(ItemReward::ADDRESS, BuildItemReward);
}

}  // namespace tindrel
