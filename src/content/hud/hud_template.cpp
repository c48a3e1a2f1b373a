/*
 * Builds the level's HUD as a tree of nodes, in two variants that differ in how the level and its
 * progress are laid out and in the bar behind the boosters. `BuildHud` makes the canvas, the safe
 * area and a band at the top and bottom, then lends one `GameUI::Parts` to the helpers, which note
 * in it what they made. Once it is full, it is moved into the `GameUI` component on the root.
 * Handlers that call the `GameUI` can be bound only after that, so the buttons for them are kept
 * until the end.
 */
#include "content/hud/hud_template.h"

#include "content/daily_tasks/daily_task_template.h"
#include "content/hud/booster_templates.h"
#include "content/kit/ornaments.h"
#include "data/data_booters_so.h"
#include "engine/render/camera.h"
#include "screens/daily_tasks/daily_task_data.h"
#include "screens/daily_tasks/daily_task_item_view.h"
#include "screens/framework/safe_area.h"
#include "screens/hud/btn_booster.h"
#include "screens/hud/game_ui.h"
#include "screens/hud/hard_level_overlay.h"
#include "screens/hud/heart_frame.h"
#include "screens/hud/speed_up_btn.h"

namespace tindrel {

using namespace Kit;

namespace {

enum class Variant { STANDARD, ALTERNATIVE };

constexpr float TALL_ASPECT = 0.48f;
// From the middle of one button to the next. They are 186 wide, which leaves 42 between them.
constexpr float BOOSTER_SPACING = 228;

/// The middle of the belt, as shares of the screen.
constexpr Vec2 BELT_CENTER{0.5f, 0.74f};

// The bar that is kept is the fill, not its track, and it starts empty to match the "0%". The text
// shares the bar's centre and takes 70% of its height, so a bar of 52 gets lettering of about 36.
void AddProgress(Node& frame, const Place& place, GameUI::Parts& parts) {
    parts.progressionBar = AddProgressBar(frame, place);
    parts.progressionText =
        AddLabel(frame, At(place.position.x, place.position.y), "0%", Outlined(place.size.y * 0.7f));
}

/// The level's name over its progress.
void AddLevelTitle(Node& frame, GameUI::Parts& parts) {
    parts.txtLevel = AddLabel(frame, At(0, 26, 370, 0), "", Outlined(76));
    AddProgress(frame, At(0, -50, 360, 52), parts);
}

/// The level's number on a medal, from which its progress runs out.
void AddLevelMedal(Node& frame, GameUI::Parts& parts) {
    // The bar comes before the medal because later children lie on top: its left end, at 70 - 125
    // = -55, is tucked under the medal, which reaches to -110 + 80 = -30.
    AddProgress(frame, At(70, 0, 250, 62), parts);
    AddImage(frame, At(-110, -2, 160, 168), "ui/node_blue");
    parts.txtLevel = AddLabel(frame, At(-110, 6, 104, 110), "", Outlined(52));
}

// Returns the button with no handler yet, since the `GameUI` that answers it doesn't exist at this
// point.
Button& AddLives(Node& top, GameUI::Parts& parts) {
    Button& button = AddBareButton(top, At(Anchor::TOP_LEFT, 252, GameUI::LEVEL_Y, 160, 150));
    Node& face = FaceOf(button);
    AddImage(face, At(0, -50, 156, 52), "ui/pill", NAVY);
    // Braced initialisers run from top to bottom, so their order is also the order of the
    // children: the count is made after the heart and stands on it.
    parts.heartFrame = button.Self().Add<HeartFrame>(HeartFrame::Parts{
        .txtTime = AddLabel(face, At(0, -50, 128, 0), "", Outlined(36)),
        .heart = AddImage(face, At(0, 22, 112, 112), "ui/heart"),
        .spHeart = {"ui/heart", "ui/heart_infinite"},
        .txtHeartCount = AddLabel(face, At(0, 26), "", Outlined(52)),
    });
    return button;
}

/// Below the coins on a tall screen. On any other a side lane can pass there, so it stands beside the boosters.
Node& AddSpeedCorner(Node& top, Node& bottom) {
    Node& corner = AddRect(top, {}, "SpeedCorner");
    // Checked on every frame, so the corner moves when the screen changes shape during play. The
    // callback holds plain references to both bars, which have to live as long as the corner does.
    KeepRefreshing(corner, [&corner, &top, &bottom] {
        const bool isTall = Camera::Aspect() <= TALL_ASPECT;
        Node& bar = isTall ? top : bottom;
        // The parent is changed only when the bar is a different one. This goes before `SetPlace`,
        // whose anchor refers to the parent that the corner has by then.
        if (corner.Parent() != &bar) corner.SetParent(&bar, Node::Keep::LOCAL_POSE);
        Rect::Of(corner).SetPlace(isTall ? At(Anchor::TOP_RIGHT, 20, -240) : At(Anchor::BOTTOM_RIGHT, 28, 145));
    });
    return corner;
}

// Needs no `GameUI`: the click goes to the `SpeedUpBtn` on the button's own node. The first look,
// a blue plate with "ui/speed_1" and "x1", matches the first entry of both sprite lists, so keep
// the lists in step with each other.
SpeedUpBtn& AddSpeedButton(Node& corner) {
    Button& button = AddBareButton(corner, At(GameUI::SPEED_X, 0, 176, TOUCH_SIZE));
    Node& face = FaceOf(button);
    auto& speed = button.Self().Add<SpeedUpBtn>(SpeedUpBtn::Parts{
        .bgImg = AddImage(face, Inset(0, 10, 0, 10), Plate(Tone::BLUE)),
        .icon = AddImage(face, At(-35, 6, 54, 54), "ui/speed_1"),
        .bgSprites = {Plate(Tone::BLUE), Plate(Tone::GREEN)},
        .iconSprites = {"ui/speed_1", "ui/speed_2"},
        .txtSpeed = AddLabel(face, At(28, 8), "x1", Outlined(50)),
    });
    button.Bind<&SpeedUpBtn::OnClick>(speed);
    return speed;
}

void AddBoosters(Node& bottom, Variant variant, GameUI::Parts& parts) {
    // Added before the buttons, so that it lies behind them.
    if (variant == Variant::ALTERNATIVE) AddImage(bottom, Band(Anchor::BOTTOM, 130), "ui/nav_bar");
    // Starting one step to the left centres a row of three, at -228, 0 and 228. Another number of
    // boosters needs another start.
    float x = -BOOSTER_SPACING;
    for (const BootersData& booster : DataBootersSO::Load().ListBooters) {
        // The buttons are kept in the order of `ListBooters`, from left to right.
        parts.boosterButtons.emplace_back(AddBoosterButton(bottom, At(Anchor::BOTTOM, x, 125, 186, 180), booster));
        x += BOOSTER_SPACING;
    }
}

/// It waits above the screen, ticked off.
DailyTaskItemView& AddDailyTask(Node& top) {
    // A made-up task with one default reward, there only to fill the row. The amount of 1 set
    // below goes with its "done" text.
    const DailyTaskStaticData task{.rewards = {RewardData{}}, .description = "Daily task done!"};
    DailyTaskItemView& row = BuildDailyTaskRow(top.AddChild("DailyTask"), task);
    row.UpdateUI({.StaticData = task, .CurrentAmount = 1});
    row.ChangeState(Configs::TYPE_DAILY_TASK::CLAIMED);
    Rect& rect = Rect::Of(row.Self());
    // A place sets the size too, so the size that the row was built with is read and handed back.
    rect.SetPlace(At(Anchor::TOP, 0, GameUI::TASK_HIDDEN_Y, rect.Size().x, rect.Size().y));
    return row;
}

void AddBoosterPanel(Node& screen, GameUI::Parts& parts) {
    Image& panel = AddImage(screen, At(Anchor::TOP, 0, GameUI::BOOSTER_PANEL_HIDDEN_Y, 1040, 234), "ui/bubble");
    // The panel takes the pointer itself, so that a touch on it isn't left to what lies behind.
    panel.Frame().TakesPointer = true;
    Node& card = AddImage(panel.Self(), At(Anchor::LEFT, 112, 9, 156, 156), "ui/card").Self();
    parts.boosterDesContainer = panel.Frame();
    // The icon, title and description start out empty. Both texts have the same centre, width and
    // left alignment, so their lines begin at the same x.
    parts.boosterIcon = AddImage(card, Whole(14), {});
    parts.boosterTitle = AddLabel(panel.Self(), At(88, 46, 790, 0), "", Outlined(62, GOLD, Align::LEFT));
    parts.txtBoosterDes = AddParagraph(panel.Self(), At(88, -30, 790, 80), "", Plain(42, NAVY, Align::LEFT));
}

void AddPraise(Node& screen, GameUI::Parts& parts) {
    parts.textToastSprites = {"ui/praise_nice", "ui/praise_great", "ui/praise_awesome", "ui/praise_perfect"};
    Node& place = AddRect(screen, At(BELT_CENTER, 0, 0), "Praise").SetLocalScale(0.85f);
    // The place has no size, so the image takes that of its picture. That is why it gets the first
    // praise at once, though it stays hidden. The scale of 0.85 is on the parent, which leaves the
    // image's own scale free.
    parts.textToastImg = AddImage(place, {}, parts.textToastSprites.front());
    parts.textToastImg->Self().SetActive(false);
}

HardLevelOverlay& AddHardBanner(Node& screen) {
    // This strip stays active and carries the `HardLevelOverlay`. Only the banner inside it is
    // switched off, so the component's own node isn't disabled with it.
    Node& overlay = AddRect(screen, Band(Anchor::CENTER, 220, 300), "HardLevel");
    // Wider than the screen, since it overshoots.
    Image& banner = AddImage(overlay, Inset(-160, 0, -160, 0), "ui/banner_hard");
    AddLabel(banner.Self(), At(90, 4), "Hard Level", Outlined(124));
    Node& icon = AddRect(banner.Self(), At(-330, 6));
    // The glow goes in before the skull, to shine from behind it.
    AddImage(icon, At(0, 0, 420, 420), "ui/glow", GOLD);
    AddImage(icon, At(0, 0, 240, 240), "ui/skull");
    banner.Self().SetActive(false);
    return overlay.Add<HardLevelOverlay>(
        HardLevelOverlay::Parts{.overlayRect = banner.Frame(), .icon = Rect::Of(icon)});
}

// Has to run after the `GameUI` is added, as both buttons call it. They stand 140 apart and are
// 130 high, which leaves a gap of 10.
void AddDeveloperButtons(Node& bottom, GameUI& hud) {
    AddButton(bottom, At(Anchor::BOTTOM_LEFT, 85, 85, 150, TOUCH_SIZE), Tone::GREY, {.text = "Win"})
        .Bind<&GameUI::OnClickShowWin>(hud);
    AddButton(bottom, At(Anchor::BOTTOM_LEFT, 85, 225, 150, TOUCH_SIZE), Tone::GREY, {.text = "Next"})
        .Bind<&GameUI::OnClickNextLevel>(hud);
}

void BuildHud(Node& root, Variant variant, bool dev) {
    root.Name = "GameUI";
    // Collects references while the tree grows. A helper that is left out leaves its fields unset
    // in the `GameUI`.
    GameUI::Parts parts{.canvas = AddCanvas(root, "Canvas", Order::SCENE)};
    Node& screen = AddRect(parts.canvas->Self(), Whole(), "SafeArea").Add<SafeArea>().Self();
    Node& top = AddRect(screen, Band(Anchor::TOP, 320), "Top");
    Node& bottom = AddRect(screen, Band(Anchor::BOTTOM, 250), "Bottom");
    parts.top = Rect::Of(top);
    parts.bottom = Rect::Of(bottom);

    Node& levelFrame = AddRect(top, At(Anchor::TOP, 0, GameUI::LEVEL_Y), "Level");
    (variant == Variant::STANDARD ? AddLevelTitle : AddLevelMedal)(levelFrame, parts);
    const Place corner = At(Anchor::TOP_LEFT, GameUI::SETTING_X, GameUI::LEVEL_Y, TOUCH_SIZE, TOUCH_SIZE);
    Button& settings = AddIconButton(top, corner, Tone::PURPLE, "ui/gear");
    parts.btnSetting = settings.Frame();
    Button& lives = AddLives(top, parts);
    parts.speedUpBtn = AddSpeedButton(AddSpeedCorner(top, bottom));
    parts.dailyTaskItem = AddDailyTask(top);
    AddBoosters(bottom, variant, parts);

    // These three go on the safe area after both bands, so they lie over the buttons and counters
    // there.
    AddPraise(screen, parts);
    AddBoosterPanel(screen, parts);
    parts.hardLevelOverlay = AddHardBanner(screen);

    // `parts` is moved from here on. What is still needed below comes from the local references
    // instead.
    GameUI& hud = root.Add<GameUI>(std::move(parts));
    settings.Bind<&GameUI::OnSettingClick>(hud);
    lives.Bind<&GameUI::OnClickHeartView>(hud);
    if (dev) AddDeveloperButtons(bottom, hud);
}

}  // namespace

// `dev` is captured by value, because the builders are run after this call has returned. Each run
// builds a fresh HUD on the root that it is given.
std::vector<Catalogue::Build> HudTemplates(bool dev) {
    return {[dev](Node& root) { BuildHud(root, Variant::STANDARD, dev); },
            [dev](Node& root) { BuildHud(root, Variant::ALTERNATIVE, dev); }};
}

}  // namespace tindrel
