/*
 * Plays short levels and measures the belt: its speed, its rows, the blocks shot from them and the
 * lanes that refill them. Unless a sketch says otherwise, a shooter holds 100 bullets, and a row
 * has five blocks, so one shooter clears 20 rows. Tapping starts a shooter, the game then runs
 * until a condition or a time is reached, and the rows are compared with what the sketch had.
 * Several times and distances follow from the default speed of 2.
 */
#include "engine/core/time.h"
#include "engine/spline/spline.h"
#include "foundation/event_manager.h"
#include "gameplay/belt/block.h"
#include "gameplay/belt/block_row_group.h"
#include "gameplay/belt/block_transfer_manager.h"
#include "gameplay/level_fixture.h"
#include "support/near.h"

namespace tindrel {
namespace {

using BeltTest = LevelFixture;

TEST_F(BeltTest, TheSpeedFollowsTheTutorialTheToggleAndTheEndGame) {
    // Remote speeds are in tenths: 35 gives 3.5, doubled to 7. The end-game value of 3 would be
    // 0.3 and is raised to 2.
    Remote("belt_speed", "35");
    Remote("belt_speed_end_game", "3");
    Play({.board = {"Re Gr"}});
    EXPECT_FLOAT_EQ(Belt().GetSpeed(), 3.5f);

    Belt().ToggleExtraMutiple();
    Tap(0, 0);
    EXPECT_FLOAT_EQ(Belt().GetSpeed(), 7);
    // Taking the last shooter off the board starts the end game.
    Tap(0, 1);
    EXPECT_FLOAT_EQ(Belt().GetSpeed(), 2) << "the lowest end-game speed, not doubled";

    // The toggle survives into the next level, so 5 is a tutorial speed of 2.5 doubled; the remote
    // 35 has no say there.
    Game().Store().SetInt("TUTORIAL_COMPLETED_1", 0);
    Play({.board = {"Re Gr"}});
    EXPECT_FLOAT_EQ(Belt().GetSpeed(), 5) << "the tutorial's speed, still doubled";
}

TEST_F(BeltTest, RemoteValuesCanPutOffTheEndGameAndDropTheDoubleSpeed) {
    Remote("endgame_speedup_min_level", std::to_string(LEVEL + 1));
    Remote("keep_x2_speed", "false");
    // The level before the end-game minimum: emptying the board leaves the doubled speed of 4 in
    // force, and the next level falls back to 2.
    Play({.board = {"Re"}});
    Belt().ToggleExtraMutiple();
    Tap(0, 0);
    EXPECT_FLOAT_EQ(Belt().GetSpeed(), 4);
    EXPECT_FALSE(Controller().IsDoneEffect);

    Play({.board = {"Re"}});
    EXPECT_FLOAT_EQ(Belt().GetSpeed(), 2);
}

TEST_F(BeltTest, ARowComesRoundInTheTimeThatItsSpeedGives) {
    Play({.board = {"Re Gr"}});
    const Node& row = MainRows().front()->Self();
    const Vec3 start = row.Position();
    // A speed of 2 moves a row 0.2 units a second, so a lap takes the route's length divided by
    // 0.2.
    const double lap = Level().SplineController()->MainRoute()->SplineContainer().CalculateLength() / 0.2;
    Game().Wait(lap / 2);
    // Half a lap must lead well away from the start. Without this, a belt that stands still would
    // pass the check on the full lap.
    EXPECT_GT(glm::distance(row.Position(), start), 0.3f);
    Game().Wait(lap / 2);
    EXPECT_THAT(row.Position(), IsWithinOf(0.015f, start));
}

TEST_F(BeltTest, ArrowsRideWithTheRowsTwoAndOneMoreForEveryTenRows) {
    const struct {
        Sketch level;
        // Rows on the main belt count, those in lanes don't: 9 with 11 waiting give 2 + 0, 10 give
        // 2 + 1, and the 40 of the third level give 2 + 4. The fourth repeats the second, so
        // surplus arrows from a longer belt must go.
        std::size_t arrows;
    } cases[] = {
        {{.board = {"Re"}, .mainRows = 9, .laneRows = {11}}, 2},
        {{.board = {"Re"}, .mainRows = 10, .laneRows = {10}}, 3},
        {{.board = {"Re Gr"}}, 6},
        {{.board = {"Re"}, .mainRows = 10, .laneRows = {10}}, 3},
    };
    for (const auto& [level, count] : cases) {
        Play(level);
        const std::span<Node* const> arrows = Belt().Self().Find("Arrows")->Children();
        ASSERT_EQ(arrows.size(), count);
        EXPECT_TRUE(std::ranges::all_of(arrows, &Node::IsActiveSelf));
    }

    // The first arrow starts beside the first row, and keeps to it.
    Game().Wait(3);
    EXPECT_THAT(Belt().Self().Find("Arrows")->Children().front()->Position(),
                IsNear(MainRows().front()->Self().Position()));
}

TEST_F(BeltTest, APausedBeltStandsStillWhileShotsEndAsUsual) {
    Play({.board = {"Re Gr"}, .groups = "Re Gr Re Gr"});
    Tap(0, 0);
    Game().Await([] { return InSlot(0)->IsShooting(); }, "the first shot");
    Belt().PauseBelt(true);
    const Vec3 place = MainRows().front()->Self().Position();
    Game().Wait(5);

    EXPECT_THAT(MainRows().front()->Self().Position(), IsNear(place));
    EXPECT_TRUE(InSlot(0)->IsCanSuperShooter());
    const auto blocks = Level().Self().GetAllInChildren<Block>();
    // The 100 green blocks stay, and there must be as many red ones as bullets left. A shot that
    // lost its block, or hit without ending, would upset the sum.
    EXPECT_EQ(std::ssize(blocks), 100 + InSlot(0)->CountBullet());
}

TEST_F(BeltTest, AHitBlockPopsAtTheBeltsPaceAndGoesBackToThePoolOnce) {
    // Frames this short keep the timing error within the tolerance of two frames, 1/120 second.
    options.framesPerSecond = 240;
    Play({.board = {"Re Gr"}});
    for (const float speed : {2.0f, 4.0f}) {
        SCOPED_TRACE(speed);
        if (speed > Belt().GetSpeed()) Belt().ToggleExtraMutiple();
        ASSERT_FLOAT_EQ(Belt().GetSpeed(), speed);
        // The speed doubles as the row index, so the two rounds take blocks from different rows.
        Block& block = *MainRows().at(static_cast<int>(speed))->ListBlock().front();
        const double hit = Time::Now();
        block.DiscardBlock();
        // The repeat must change nothing but the log: one warning for each of the two speeds.
        block.DiscardBlock();

        float tallest = 0;
        while (block.Self().IsActiveSelf() && Time::Now() - hit < 1) {
            tallest = std::max(tallest, block.Self().LocalScale().y);
            Game().RunFrames();
        }
        EXPECT_NEAR(tallest, 2, 0.05);
        // The pop lasts 0.5 / speed: 0.25 seconds at speed 2 and 0.125 at 4.
        EXPECT_NEAR(Time::Now() - hit, 0.5 / speed, 1.0 / 120);
    }
    EXPECT_EQ(Logged("A block was discarded twice"), 2);
}

TEST_F(BeltTest, AShooterFiresTwentyRowsAtTheBeltsPaceAndLeaves) {
    options.framesPerSecond = 240;
    Play({.board = {"Re Gr"}});
    std::vector<double> shots;
    EventManager::OnShooterShot->Subscribe(&popups, [&shots] { shots.push_back(Time::Now()); });
    const Ref<GridElement> red = At(0, 0);
    Tap(0, 0);
    Game().Await([&red] { return !red; }, "the shooter to go");

    ASSERT_EQ(shots.size(), 100u);
    // Shots 1 to 3 hit the same row of five, so the two gaps between them show the pace without a
    // change of row.
    EXPECT_NEAR(shots[3] - shots[1], 2 * 0.0375, 0.005);
    EXPECT_EQ(RowsOf(COLOR::RED), 0);
    EXPECT_EQ(RowsOf(COLOR::GREEN), 20);
    // No lane waits behind this belt, so the cleared rows stay empty.
    EXPECT_EQ(Controller().CountRowEmpty(), 20);
    EXPECT_EQ(Level().Progression(), 50);
    EXPECT_FLOAT_EQ(Controller().GetLevelProgress(), 0.5f);
}

TEST_F(BeltTest, OfTwoShootersOfAColourTheFirstToLandFiresFirst) {
    Play({.board = {"Re Re Gr"}});
    Tap(0, 0);
    Tap(0, 1);
    Game().Await([] { return InSlot(0)->CountBullet() == 0; }, "the first to be spent");
    // A full magazine shows that the second held back while the first was still firing.
    EXPECT_EQ(InSlot(1)->CountBullet(), 100);
    Settle();
    EXPECT_EQ(Deck(), ".. .. .. ..");
}

TEST_F(BeltTest, ARowThatStayedATargetWakesAnIdleShooterOnItsNextLap) {
    Play({.board = {"Re"}});
    HoldFire();
    Tap(0, 0);
    // With the colour held, every row stays listed as it leaves the zone.
    Grid().RegisterActiveShooter(COLOR::RED, *InSlot(0));
    // Long enough for rows to pass the zone while nothing may be fired at them.
    Game().Wait(8);
    HoldFire(false);
    EXPECT_TRUE(Game().RunUntil([] { return InSlot(0)->IsShooting(); }, 1));
}

TEST_F(BeltTest, ALaneRefillsEmptiedRowsInItsOrderAndMovesUp) {
    // Five shooters need 100 rows: 20 on the belt and 80 in the lane, of which only the first ones
    // exist as objects.
    Play({.board = {"Re Gr Ye Pu Or"}, .mainRows = 20, .laneRows = {80}});
    const std::size_t onShow = Lane(0).SplineInstances().size();
    ASSERT_LT(onShow, 80u);
    const Vec3 front = Lane(0).SplineInstances().front()->Self().Position();
    Tap(0, 0);
    Settle();
    Game().Wait(0.5);

    EXPECT_EQ(RowsOf(COLOR::GREEN), 20);
    EXPECT_EQ(Controller().CountRowEmpty(), 0);
    for (const BlockRowController* row : MainRows()) {
        for (int slot = 0; slot < 5; ++slot) {
            // The refilled blocks must have landed exactly in their places, not just changed
            // colour.
            EXPECT_THAT(row->ListBlock().at(slot)->Self().Position(), IsNear(row->ListPos()[slot]->Position()));
        }
    }
    // 20 of the 80 rows have moved on. The lane fills up from the 60 left, so it shows as many as
    // before unless fewer remain.
    EXPECT_EQ(Lane(0).SplineInstances().size(), std::min<std::size_t>(onShow, 60));
    EXPECT_EQ(Lane(0).SplineInstances().front()->Color(), COLOR::YELLOW);
    EXPECT_THAT(Lane(0).SplineInstances().front()->Self().Position(), IsNear(front));
}

TEST_F(BeltTest, ARowThatAsksBothLanesIsRefilledByOne) {
    Play({.board = {"Re Gr Ye"}, .mainRows = 20, .laneRows = {20, 20}});
    BlockRowController& row = *MainRows().front();
    // Clearing the colour makes the row empty without a shot, so both lanes can be asked at once.
    row.SetColor(COLOR::NONE);
    for (const int lane : {0, 1}) BlockTransferManager::Instance()->RegisterEmptyRow(row, lane);
    Game().Wait(0.3);
    EXPECT_EQ(row.Color(), COLOR::GREEN);
    // Lane 0 served the row with its green; lane 1 must still hold all its 20.
    EXPECT_EQ(Lane(1).SplineInstances().size(), 20u);
}

TEST_F(BeltTest, AHiddenGroupShowsItsColourAtTheFrontOfItsLane) {
    // A group is ten rows here. The belt takes the first two, and the lane gets a green, two
    // hidden yellows and a red.
    Play({.board = {"Re Gr Ye"}, .groups = "Re Gr Gr Ye? Ye? Re", .mainRows = 20, .laneRows = {40}});
    const auto hiddenRows = [] {
        return std::ranges::count_if(Lane(0).SplineInstances(), [](const BlockRowController* row) {
            return row->ListBlock().front()->IsHidden();
        });
    };
    EXPECT_EQ(hiddenRows(), 20);
    EXPECT_EQ(Level().SplineController()->BlockRowGroupsActive.size(), 2u);

    Tap(0, 0);
    Settle();
    Game().Wait(0.5);
    // Ten red rows were shot and the green group took their place. The first yellow group is now
    // in front and shown, leaving ten hidden rows.
    EXPECT_EQ(hiddenRows(), 10);
    EXPECT_FALSE(Lane(0).SplineInstances().front()->ListBlock().front()->IsHidden());
}

}  // namespace
}  // namespace tindrel
