/*
 * Builds the reward popup: a chest that rattles and bursts open, a ribbon, an empty row for the
 * rewards and a claim button. The chest's node names and the paths in `OpeningClip` form one
 * contract, because the animator on the chest finds what it moves by those names. The view
 * receives the animator, the row and `BuildTile` as a function, so the tiles are not made here.
 */
#include "content/popups/reward_template.h"

#include "content/kit/ornaments.h"
#include "content/popups/popup_shell.h"
#include "engine/animation/animator.h"
#include "engine/ui/particle_graphic.h"
#include "screens/popups/reward_item.h"

namespace tindrel {

using namespace Kit;

namespace {

constexpr float CHEST_SIZE = 560;

/// When the lid flies open, after the chest has rattled and crouched.
constexpr float BURST = 1.0f;
// The chest is back at its own size and the light at its full one 0.25 seconds after the burst, at
// 1.25.
constexpr float OPEN = BURST + 0.25f;

// Paths start at the chest node, so renaming a node in `AddChest` means renaming it here. The body
// rattles from 0.3 to 0.8, is squashed by 0.95, stretches by 1.08 and settles at 1.25. At 1.0 the
// closed lid gives way to the open one and the burst is switched on, in the middle of the jump
// from squashed to stretched.
Clip OpeningClip() {
    const auto tilt = [](float degrees) { return Vec3(0, 0, degrees); };
    return Clip("open")
        .Rotation("Body",
                  {{0.3f, 0}, {0.38f, tilt(5)}, {0.48f, tilt(-6)}, {0.58f, tilt(8)}, {0.68f, tilt(-8)}, {0.8f, 0}})
        .Scale("Body", {{0.76f, 1}, {BURST - 0.05f, {1.14f, 0.82f, 1}}, {BURST + 0.08f, {0.92f, 1.16f, 1}}, {OPEN, 1}})
        .Active("Body/Lid", {{0, 1}, {BURST, 0}})
        .Active("Body/OpenLid", {{0, 0}, {BURST, 1}})
        .Active("Burst", {{0, 0}, {BURST, 1}})
        .Scale("Light", {{BURST - 0.05f, 0.4f}, {OPEN, 1, Ease::OUT_BACK}});
}

// Throws out all `count` pieces at once. Gravity pulls them back down, and their alpha reaches
// zero at the end of a life of 1.2 to 2 seconds, so they don't vanish abruptly.
Emitter Fountain(Picture picture, std::vector<Rgba> colors, int count, Between size) {
    return {.picture = std::move(picture),
            .colors = std::move(colors),
            .burst = count,
            .life = {1.2f, 2},
            .spread = 50,
            .speed = {1100, 2400},
            .gravity = {0, -1700, 0},
            .drag = 1.4f,
            .size = size,
            .alphaOverLife = {.death = 0, .peakAt = 0.75f},
            .roll = {0, 360},
            .spin = {-240, 240}};
}

Animator& AddChest(Node& panel) {
    Node& chest = AddRect(panel, At(0, -200));
    Node& light = AddRect(chest, At(0, 40), "Light");
    AddRays(light, At(0, 0, 1200, 1200), GOLD.WithAlpha(0.7f));
    AddImage(light, At(0, 0, 900, 900), "ui/glow", GOLD.WithAlpha(0.7f));
    AddImage(chest, At(0, -255, 620, 170), "ui/shadow");

    // The pivot is at the bottom and the place is half a size down, so the body still spans -280
    // to 280. Squashing then keeps its foot on the shadow instead of shrinking it towards the
    // middle.
    Node& body = AddRect(chest, At(0, -CHEST_SIZE / 2, CHEST_SIZE, CHEST_SIZE).WithPivot(Anchor::BOTTOM), "Body");
    // Order matters: the open lid lies behind the base and the closed lid in front of it. Both
    // names are used by the clip.
    AddImage(body, Whole(), "ui/chest_lid_open").Self().Name = "OpenLid";
    AddImage(body, Whole(), "ui/chest_base");
    AddImage(body, Whole(), "ui/chest_lid").Self().Name = "Lid";

    // The particles and twinkles hang under this node, so the clip's one switch at the burst
    // starts them together.
    Node& burst = AddRect(chest, {}, "Burst");
    burst.Add<ParticleGraphic>(
        std::vector{Fountain("ui/star", {WHITE}, 14, {40, 76}),
                    Fountain("ui/confetti", {GOLD, LEAF, Hex(0xFF7D78), Hex(0x6FCDFF), Hex(0xB795FF)}, 50, {26, 40})});
    AddTwinkles(burst, At(0, 80, 800, 600), 7);

    auto& animator = chest.Add<Animator>(ShareClips({OpeningClip()}));
    // Runs on unscaled time, so the chest opens even when game time is slowed or stopped.
    animator.Unscaled = true;
    return animator;
}

// The icon and the amount start empty, to be filled for each reward. The hours mark is a separate
// node, so it can be shown or hidden without touching the amount.
RewardItem& BuildTile(Node& root) {
    Rect::Of(root).SetPlace(At(0, 0, 240, 290));
    AddImage(root, Whole(), "ui/card_blue");
    return root.Add<RewardItem>(RewardItem::Parts{.icon = AddImage(root, At(0, 40, 176, 176), {}),
                                                  .amountText = AddLabel(root, At(0, -84, 200, 0), "", Outlined(72)),
                                                  .hoursMark = AddLabel(root, At(52, -90), "h", Outlined(54)).Self()});
}

}  // namespace

RewardView& BuildRewardView(Node& root) {
    const Popup::Shell shell = AddShell(root, Pause::NO);
    Node& panel = shell.panel->Self();
    Animator& chest = AddChest(panel);
    Node& title = AddImage(panel, At(0, 620, 760, 190), "ui/ribbon_orange").Self();
    AddLabel(title, At(0, 18, 560, 0), "Your rewards!", Outlined(82));
    Button& claim = AddButton(panel, At(0, -640, 520, 170), Tone::GREEN, {.text = "Claim"});

    auto& view = root.Add<RewardView>(
        shell, RewardView::Parts{.rewardAnim = chest,
                                 .rewardItemTemplate = BuildTile,
                                 .rewardContainer = AddRow(panel, At(0, 310), 24).Get<Layout>(),
                                 .rewardSprites = {"ui/booster_slot", "ui/booster_move", "ui/booster_super", "ui/heart",
                                                   "ui/coin", "ui/heart_infinite"},
                                 .claimBtn = claim});
    // Bound directly, so this press is not reported through `PopupDataTracking`. The popup has no
    // close button, which makes claiming the one way out offered here.
    claim.Bind<&RewardView::OnClaimReward>(view);
    return view;
}

}  // namespace tindrel
