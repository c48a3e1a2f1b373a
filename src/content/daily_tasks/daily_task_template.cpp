/*
 * Builds the daily task popup and the rows of its list. `BuildDailyTaskView` lays out the dialog
 * and collects its nodes in one `Parts`, which `AddGoal` and `AddChest` go on filling by reference
 * before it is moved into the view. No row is made at that point: `BuildDailyTaskRow` is passed
 * along as a function. Labels whose text depends on the player's progress start out empty.
 */
#include "content/daily_tasks/daily_task_template.h"

#include "content/kit/ornaments.h"
#include "content/popups/popup_shell.h"
#include "engine/ui/scroll_view.h"
#include "screens/daily_tasks/daily_task_item_view.h"

namespace tindrel {

using namespace Kit;

namespace {

// There is no default case, so a kind without a line of its own falls out of the switch and gets
// an empty picture. A new task type needs its icon added here.
Picture IconOf(DailyTaskType kind) {
    using enum DailyTaskType;
    switch (kind) {
        case WIN_LEVEL: return "ui/trophy";
        case WIN_HARD_LEVEL: return "ui/skull";
        case WIN_LEVEL_ON_FIRST_TRY: return "ui/star";
        case WIN_STREAK: return "ui/flame";
        case EARN_COIN: return "ui/coin_pile";
        case CLEAR_PIG: return "ui/piglet_pink";
        case UNLOCK_HIDDEN_PIG: return "ui/piglet_blue";
        case CLEAR_CONNECTED_PIG: return "ui/piglet_green";
        case UNLOCK_PIG: return "ui/piglet_yellow";
        case USE_BOOSTER_ADD_DECK: return "ui/booster_slot";
        case USE_BOOSTER_MOVE_SHOOTER: return "ui/booster_move";
        case USE_BOOSTER_SUPER_SHOOTER: return "ui/booster_super";
    }
    return {};
}

Picture IconOf(Configs::REWARD_TYPE reward) {
    using enum Configs::REWARD_TYPE;
    switch (reward) {
        case NO_ADS: return "ui/shield";
        case COIN: return "ui/coin";
        case BOOSTER_ADD_DECKS: return "ui/booster_slot";
        case BOOSTER_MOVE_SHOOTER: return "ui/booster_move";
        case BOOSTER_SUPER_SHOOTER: return "ui/booster_super";
        case INFINITY_LIFE: return "ui/heart_infinite";
    }
    return {};
}

// The chest's three looks (locked, taken, ready to open) are stacked on the same place, and none
// is hidden here. Which one shows is left to the holder of `parts`.
void AddChest(Node& banner, DailyTaskView::Parts& parts) {
    constexpr Place CHEST = At(280, 8, 190, 190);
    parts.chestLocked = AddImage(banner, CHEST, "ui/chest").Self();

    // A bare rectangle groups the greyed chest with its tick, so that one node stands for the
    // whole look.
    Node& taken = AddRect(banner, CHEST);
    AddImage(taken, Whole(), "ui/chest", Hex(0xA0A6C2));
    AddImage(taken, At(44, -40, 112, 112), "ui/check");
    parts.chestTaken = taken;

    Button& ready = AddBareButton(banner, CHEST);
    AddRays(FaceOf(ready), At(0, 0, 340, 340), Hex(0xFFF08A));
    KeepSwaying(AddImage(FaceOf(ready), Whole(), "ui/chest").Self(), 7, 0.7f);
    AddLabel(FaceOf(ready), At(0, -78), "Open", Outlined(54));
    AddNotice(FaceOf(ready), Anchor::TOP_RIGHT, -14, -20);
    parts.btnClaimDailyTask = ready;
}

void AddGoal(Node& panel, DailyTaskView::Parts& parts) {
    Node& banner = AddImage(panel, At(Anchor::TOP, 0, -330, 800, 220), "ui/rounded", Hex(0x6872DE)).Self();
    AddLabel(banner, At(-100, 46, 520, 0), "Finish all for the chest!", Outlined(50));
    parts.imgDailyProgressFill = AddProgressBar(banner, At(-100, -38, 520, 72), GOLD);
    // Added after the bar and at nearly the same place, so that the text lies over the fill.
    parts.tmpDailyProgress = AddLabel(banner, At(-100, -37), "", Outlined(48));
    AddChest(banner, parts);
}

// Returns only the second label, the one for the time left. It is aligned left, so its start stays
// put while the digits change width.
Label& AddCountdown(Node& panel) {
    Node& line = AddRect(panel, At(Anchor::TOP, 0, -166));
    AddImage(line, At(-240, 0, 68, 68), "ui/clock");
    AddLabel(line, At(-58, 0, 270, 0), "New tasks in", Plain(48));
    return AddLabel(line, At(180, 0, 190, 0), "", Plain(48, Hex(0xD06F10), Align::LEFT));
}

Node& AddList(Node& panel) {
    // The top inset clears the banner of `AddGoal`: that one is centred 330 below the panel's top
    // and 220 high, so it ends at 440, and the list begins at 452.
    Node& content = AddRect(panel, Inset(40, 452, 40, 76)).Add<ScrollView>().Content().Self();
    auto& column = content.Add<Layout>(Layout::Direction::COLUMN, 14.0f);
    // The column has to grow with its rows. With a fixed height the scroll view could not tell how
    // far there is to scroll.
    column.FitsContent = true;
    column.Padding = 8;
    return content;
}

}  // namespace

// Lays all the looks of a row over each other and hands them on as lists of nodes. `card` and
// `reward` stand in two lists because a task in progress and a completed one share them. The
// task's icon, its texts and the bar are in no list, as they belong to every look.
DailyTaskItemView& BuildDailyTaskRow(Node& root, const DailyTaskStaticData& task) {
    Rect::Of(root).SetPlace(At(0, 0, 800, 196));
    // Both cards fill the row and are added first, so that everything else lies over whichever of
    // them is shown.
    Node& card = AddImage(root, Whole(), "ui/card_blue").Self();
    Node& spentCard = AddImage(root, Whole(), "ui/card").Self();
    AddImage(root, At(-308, 6, 132, 132), IconOf(task.taskType));
    Image& fill = AddProgressBar(root, At(-22, -42, 400, 54));

    Button& claim = AddBareButton(root, At(292, 6, 180, 156));
    FaceOf(claim).Add<Image>(Plate(Tone::GREEN));
    AddLabel(FaceOf(claim), At(0, -30), "Claim", Outlined(48));
    KeepPulsing(claim.Self(), 1.05f, 1);

    Node& reward = AddRow(root, At(292, 8), 4);
    // The task needs at least one reward, since `front()` on an empty list is undefined. Only the
    // first one decides the icon.
    Node& rewardIcon = AddImage(reward, At(0, 0, 64, 64), IconOf(task.rewards.front().type)).Self();
    Label& amount = AddLabel(reward, At(0, 0, 88, 0), "", Outlined(48));
    // While the claim button is active the reward moves up to 38, clear of the word "Claim" at
    // -30. Otherwise it sits at 8, near the middle of the row. The captured references are to
    // nodes of this same row.
    KeepRefreshing(reward, [&reward, &claim] { Rect::Of(reward).SetAnchoredY(claim.Self().IsActive() ? 38 : 8); });
    Node& tick = AddImage(root, At(292, 4, 112, 112), "ui/check").Self();

    // The members of a braced list are evaluated in order, so the labels made here join the row
    // after the bar, and `tmpProgress` lies over it.
    return root.Add<DailyTaskItemView>(DailyTaskItemView::Parts{
        .coinPos = rewardIcon,
        .tmpDescription = AddParagraph(root, At(-22, 38, 400, 92), "", Plain(44, NAVY, Align::LEFT)),
        .tmpProgress = AddLabel(root, At(-22, -41), "", Outlined(38)),
        .tmpRewardAmount = amount,
        .normalObjs = {card, reward},
        .claimObjs = {card, reward, claim.Self()},
        .claimedObjs = {spentCard, tick},
        .btnClaim = claim,
        .imtProgressFill = fill,
        .canvasGroup = root.Add<AlphaGroup>(),
        .done = tick});
}

DailyTaskView& BuildDailyTaskView(Node& root) {
    const auto [shell, panel] = AddDialog(root, {.title = "Daily tasks", .height = 1390}, Pause::NO);
    Rect::Of(panel).SetAnchoredY(-50);

    DailyTaskView::Parts parts{.dailyTaskConfigSO = LoadDailyTasks(),
                               .dailyTaskItemViewTemplate = BuildDailyTaskRow,
                               .list = AddList(panel),
                               .btnClose = AddCloseButton(panel),
                               .tmpCoolDown = AddCountdown(panel)};
    // Read from the config that `parts` already holds, so it has to come after the initialiser
    // above and before `parts` is moved from below.
    parts.dailyRerwards = parts.dailyTaskConfigSO.Chest;
    AddGoal(panel, parts);
    return root.Add<DailyTaskView>(shell, std::move(parts));
}

}  // namespace tindrel
