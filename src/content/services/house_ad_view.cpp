/*
 * Draws a full-screen ad for the game and keeps it in step with a `HouseAd` that lives elsewhere.
 * The view reads the ad's state every frame, and its buttons only ask the ad to close. It is the
 * ad's disappearance, seen at the next update, that destroys the node. An update also runs on
 * creation, so the first frame already shows the right parts.
 */
#include "content/services/house_ad_view.h"

#include <cmath>

#include <fmt/format.h>

#include "content/kit/widgets.h"
#include "platform/desktop/presenters.h"

namespace tindrel {
namespace {

using namespace Kit;

constexpr Rgba SKY_LOW = Hex(0x6FCDFF);
constexpr Rgba SKY_HIGH = Hex(0x7A4DF0);
constexpr Rgba SUNBURST = WHITE.WithAlpha(0.22f);

void AddScenery(Node& screen) {
    AddBackdrop(screen, SKY_LOW).TopColor = SKY_HIGH;
    AddRays(screen, At(0, 330, 1700, 1700), SUNBURST);
    KeepBobbing(AddImage(screen, At(Anchor::LEFT, 110, -150, 320, 144), "ui/cloud").Self(), {24, 0}, 7);
    KeepBobbing(AddImage(screen, At(Anchor::RIGHT, -90, -230, 260, 117), "ui/cloud").Self(), {-20, 0}, 6);

    // The meadow reaches from the bottom of any screen up to the piglets' feet.
    const auto meadow = [](float belowMiddle) {
        // The anchors span the lower half of the screen, and `size` is added to that span. For
        // 200, the top edge ends 196 below the middle, while the sides and the bottom overhang the
        // screen by 4, which hides any seam at its edges.
        return Place{.anchorMin = Anchor::BOTTOM_LEFT,
                     .anchorMax = Anchor::RIGHT,
                     .position = {0, -belowMiddle / 2},
                     .size = {8, 8 - belowMiddle}};
    };
    AddImage(screen, meadow(200), "ui/hill_back").Stretches = true;
    AddImage(screen, meadow(330), "ui/hill_front").Stretches = true;
}

void AddPiglet(Node& screen, Picture picture, Vec2 at, float side, float secondsPerHop) {
    // The shadow is a sibling added before the piglet, not its child, so it lies beneath and stays
    // on the ground while the piglet hops.
    AddImage(screen, At(at.x, at.y - side * 0.42f, side * 0.85f, side * 0.32f), "ui/shadow");
    KeepBobbing(AddImage(screen, At(at.x, at.y + 10, side, side), std::move(picture)).Self(), {0, 12}, secondsPerHop);
}

void AddPitch(Node& screen) {
    KeepPulsing(AddImage(screen, At(0, 400, 800, 452), "ui/logo").Self(), 1.04f, 2);
    AddLabel(screen, At(0, 90, 960, 0), "Tap. Pop. Oink!", Outlined(104, GOLD));
    AddLabel(screen, At(0, -20, 960, 0), "600 levels of piglet puzzles", Outlined(58));
    // The third number is not a depth but the seconds of a pulse; they differ so that the sparkles
    // do not flash together.
    for (const Vec3 sparkle : {Vec3(-430, 600, 1.1f), Vec3(420, 560, 1.5f), Vec3(455, 230, 1.3f)}) {
        KeepPulsing(AddImage(screen, At(sparkle.x, sparkle.y, 60, 60), "ui/sparkle").Self(), 1.6f, sparkle.z);
    }
    AddPiglet(screen, "ui/piglet_yellow", {-340, -420}, 270, 0.9f);
    AddPiglet(screen, "ui/piglet_blue", {340, -420}, 270, 1.1f);
    AddPiglet(screen, "ui/piglet_cheer", {0, -380}, 420, 0.7f);
}

}  // namespace

void HouseAdView::OnClickClose() {
    // The ad may have gone since the last update, so it is tested here too.
    if (_ad) _ad->close();
}

void HouseAdView::OnUpdate() {
    if (!_ad) {
        Self().Destroy();
        return;
    }
    // A rewarded ad with time left shows the countdown, and one that has run out shows the earned
    // pill and the continue button. An ad without a reward shows neither countdown nor pill, and
    // can be continued at once.
    const bool isCounting = _ad->isRewarded && _ad->secondsLeft > 0;
    _parts.countdown->SetActive(isCounting);
    _parts.earned->SetActive(_ad->isRewarded && !isCounting);
    _parts.btnContinue->SetActive(!isCounting);
    // Rounded up, so 4.2 seconds left reads as 5 and the text does not reach 0 while the countdown
    // is shown.
    _parts.txtCountdown->SetText(fmt::format("Reward in {}", std::ceil(_ad->secondsLeft)));
    // The bar fills as time runs out: with 5 of 20 seconds left it stands at 0.75.
    _parts.countdownFill->FillAmount = static_cast<float>(1 - _ad->secondsLeft / _ad->duration);
}

HouseAdView& BuildHouseAd(Node& root, const Ref<const HouseAd>& ad) {
    root.Name = "HouseAd";
    Node& screen = AddCanvas(root, "Canvas", Order::SERVICES).Self();
    AddScenery(screen);
    AddPitch(screen);

    Node& tag = AddImage(screen, At(Anchor::TOP_LEFT, 110, -120, 130, 72), "ui/pill", NAVY).Self();
    AddLabel(tag, At(0, 2), "Ad", Plain(46, WHITE));
    Button& close =
        AddIconButton(screen, At(Anchor::TOP_RIGHT, -110, -120, TOUCH_SIZE, TOUCH_SIZE), Tone::RED, "ui/close", 0.5f);

    // Shares its place with the continue button below. `OnUpdate` shows exactly one of the two, so
    // they do not overlap.
    Node& countdown = AddRect(screen, At(0, -780), "Countdown");
    Label& txtCountdown = AddLabel(countdown, At(0, 50, 800, 0), "", Outlined(70));
    Image& countdownFill = AddProgressBar(countdown, At(0, -40, 620, 64), GOLD);

    Node& earned = AddImage(screen, At(Anchor::TOP, 0, -120, 540, 104), "ui/pill", NAVY).Self();
    AddImage(earned, At(-200, 0, 80, 80), "ui/check");
    AddLabel(earned, At(40, 2, 390, 0), "Reward earned!", Plain(54, WHITE));

    Button& goOn = AddButton(screen, At(0, -780, 620, 170), Tone::GREEN, {.text = "Continue"});
    KeepPulsing(goOn.Self(), 1.05f, 1.2f);

    HouseAdView& view = root.Add<HouseAdView>(HouseAdView::Parts{.countdown = countdown,
                                                                 .txtCountdown = txtCountdown,
                                                                 .countdownFill = countdownFill,
                                                                 .earned = earned,
                                                                 .btnContinue = goOn.Self()},
                                              ad);
    // Both buttons end in the same call; they differ in that this one is there during the
    // countdown, when closing costs the reward.
    close.Bind<&HouseAdView::OnClickClose>(view);
    goOn.Bind<&HouseAdView::OnClickContinue>(view);
    return view;
}

}  // namespace tindrel
