/*
 * Tests the move and super boosters on small levels written as sketches: which taps they accept,
 * what they cost, and what a super shot does to rows, lanes, camera and level restarts. Arm puts a
 * booster in hand with HudLog listening, SuperShot brings a shooter into the first slot and fires
 * it as a super shooter, and ExpectDisarmed checks that controller, HUD and stock agree
 * afterwards. Row counts rest on ten rows to a group and two groups to a shooter, and bullet
 * counts on five to a row, so a shooter carries 100.
 */
#include "data/level_notation.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "foundation/user_data.h"
#include "gameplay/belt/block_transfer_manager.h"
#include "gameplay/flow/level_hud.h"
#include "gameplay/level_fixture.h"
#include "support/near.h"

namespace tindrel {
namespace {

using Configs::BOOSTER_TYPE;

class HudLog final : public Referable, public LevelHud {
public:
    std::string panel;
    bool isButtonArmed = false;

    void ShowBoosterDescription(BOOSTER_STATE /*booster*/, bool isShow, std::string_view /*description*/,
                                std::string_view title, const Picture& /*icon*/) override {
        panel = title;
        // A show sets the flag and a hide leaves it alone, so only ClearBoosterInUse brings it
        // back to false. Hiding the panel without clearing the button therefore fails
        // ExpectDisarmed.
        isButtonArmed |= isShow;
    }
    void ClearBoosterInUse() override { isButtonArmed = false; }
};

class BoostersTest : public LevelFixture {
protected:
    void Arm(BOOSTER_STATE booster) {
        // Connected first, so that what SetCurrentBooster shows while arming already reaches the
        // log.
        LevelHud::Connect(hud);
        Controller().SetCurrentBooster(booster);
    }

    /// Sends the shooter on that cell into the first slot and makes it super before it has fired.
    void SuperShot(int row, int column) {
        // Must come before the tap, while the cell still holds the shooter. A shooter that is
        // already shooting is refused by the super booster, so it has to wait in the slot with its
        // full load.
        At(row, column).Shooter()->AllowShoot = false;
        Tap(row, column);
        Game().Wait(0.4);
        Arm(BOOSTER_STATE::SUPPER_BOOSTER);
        LevelPlay::TapSlot(Game(), 0);
        ASSERT_TRUE(Controller().IsUsingSuperBooster);
    }

    // The stock is what is left of the booster: 2 in these tests at first, 1 once one has been
    // spent.
    void ExpectDisarmed(BOOSTER_TYPE type, int stock) const {
        EXPECT_EQ(Controller().CurrentBooster(), BOOSTER_STATE::NONE);
        EXPECT_EQ(hud.panel, "");
        EXPECT_FALSE(hud.isButtonArmed);
        EXPECT_EQ(UserData::GetBoosterUseCount(type), stock);
    }

    HudLog hud;
};

TEST_F(BoostersTest, TheMoveBoosterTakesOnlyABlockedPlainShooter) {
    Play({.board = {"Re Gr Ye", "Pu Or Sk", "Pi:ice=9 ## Br"}, .pairs = {{{1, 0}, {1, 1}}}});
    // Both are looked up while their cells are filled, and sky is read only before the tap that
    // takes its shooter off the board.
    const Animator& sky = *At(1, 2).Self().GetInChildren<Animator>();
    const Animator& brown = *At(2, 2).Self().GetInChildren<Animator>();
    Arm(BOOSTER_STATE::MOVE_SHOOTER);
    EXPECT_EQ(hud.panel, "Free Pick");
    EXPECT_TRUE(sky.IsPlaying("Booster"));

    // Red has a free way out, purple is linked with orange and pink is in ice. The booster refuses
    // all three and stays armed for another try.
    EXPECT_FALSE(Tap(0, 0));
    EXPECT_FALSE(Tap(1, 0));
    EXPECT_FALSE(Tap(2, 0));
    EXPECT_EQ(Controller().CurrentBooster(), BOOSTER_STATE::MOVE_SHOOTER);

    EXPECT_TRUE(Tap(1, 2));
    ExpectDisarmed(BOOSTER_TYPE::MOVE, 1);
    EXPECT_EQ(Level().BoosterCount(), 1);
    Game().Wait(2);
    EXPECT_FALSE(brown.IsPlaying());
}

TEST_F(BoostersTest, AKeyLockedShooterOffersTheMoveBoosterButCannotTakeIt) {
    Play({.board = {"Re Gr", ".. Pu"}, .locks = {{.key = {0, 0}, .lock = {1, 1}}}});
    ASSERT_FALSE(Grid().CanMoveOut(At(1, 1).gridData));
    // The offer counts the locked purple shooter, although CanMoveOut has just refused it and the
    // tap below fails.
    EXPECT_TRUE(Grid().HasAvailableMoveableShooter());

    Arm(BOOSTER_STATE::MOVE_SHOOTER);
    EXPECT_FALSE(At(1, 1).Self().GetInChildren<Animator>()->IsPlaying("Booster"));
    EXPECT_FALSE(Tap(1, 1));
    EXPECT_EQ(Controller().CurrentBooster(), BOOSTER_STATE::MOVE_SHOOTER);
    EXPECT_EQ(UserData::GetBoosterUseCount(BOOSTER_TYPE::MOVE), 2);
}

TEST_F(BoostersTest, ASuperTapThatDoesNotFitDisarmsAndSpendsNothing) {
    Play({.board = {"Re Gr"}});
    Arm(BOOSTER_STATE::SUPPER_BOOSTER);
    // The super booster wants a shooter in a slot, so a tap on the board does not fit. The move
    // booster stays armed after a wrong tap; this one is put away at once, with both still in
    // stock.
    EXPECT_FALSE(Tap(0, 0));
    ExpectDisarmed(BOOSTER_TYPE::SUPER, 2);

    Tap(0, 0);
    Game().Await([] { return InSlot(0)->IsShooting(); }, "the first shot");
    // The only shooter in the deck has begun to fire and no longer counts, so the tap on its slot
    // is refused as well.
    EXPECT_FALSE(Grid().HasShooterInDeck());
    Arm(BOOSTER_STATE::SUPPER_BOOSTER);
    LevelPlay::TapSlot(Game(), 0);
    ExpectDisarmed(BOOSTER_TYPE::SUPER, 2);
}

TEST_F(BoostersTest, ASuperShotClearsBeltAndLaneAndItsSpareBulletsCancelRowsToCome) {
    // Twelve groups make 120 rows, 15 on the loop and 105 in the lane. The loop takes ten green
    // rows and five red ones, the lane begins with the other five red ones, and ten more red rows
    // stand at its very end.
    Play({.board = {"Re Gr Gr Gr Gr Gr"},
          .groups = "Gr Re Gr Gr Gr Gr Gr Gr Gr Gr Gr Re",
          .mainRows = 15,
          .laneRows = {105}});
    SuperShot(0, 0);
    ExpectDisarmed(BOOSTER_TYPE::SUPER, 1);
    Settle();
    EXPECT_EQ(Deck(), ".. .. .. ..");
    EXPECT_EQ(RowsOf(COLOR::GREEN), 15);
    // Ten red rows within reach cost 50 of the 100 bullets. The other 50 stay on account for the
    // ten red rows at the end of the lane.
    EXPECT_EQ(Level().PendingBullets(COLOR::RED), 50);
    EXPECT_FALSE(Controller().IsHighShootSound());

    // The five green shooters draw the rest of the lane forward. No red shooter is left by then,
    // so the red rows can only go by way of the pending bullets.
    for (int column = 1; column <= 5; ++column) {
        Tap(0, column);
        Settle();
    }
    EXPECT_EQ(RowsOf(COLOR::RED), 0);
    EXPECT_EQ(Level().PendingBullets(COLOR::RED), 0);
    AwaitPopup();
    EXPECT_THAT(popups.shown, testing::ElementsAre("win"));
    EXPECT_THAT(loggedErrors, testing::IsEmpty());
}

TEST_F(BoostersTest, ASuperShotLeavesARowThatAnotherShooterHasClaimed) {
    Play({.board = {"Re Gr"}});
    // The loop starts with the 20 red rows, so this one is red. Being claimed already, it is left
    // out of the super shot, which empties the other 19.
    MainRows().front()->SetIsBeingShoot(true);
    SuperShot(0, 0);
    Settle();
    EXPECT_EQ(RowsOf(COLOR::RED), 1);
    EXPECT_EQ(Controller().CountRowEmpty(), 19);
}

TEST_F(BoostersTest, ASuperShotPassesOverAClaimedRowThatHasChangedColourBeforeItsTurn) {
    Play({.board = {"Re Gr"}});
    SuperShot(0, 0);
    const auto isClaimedRed = [](const BlockRowController* row) {
        return row->IsBeingShoot() && row->Color() == COLOR::RED;
    };
    Game().Await([&] { return std::ranges::any_of(MainRows(), isClaimedRed); }, "the super shot's claims");
    // Searched from the back, for a row whose turn is still to come. The wait above ends with such
    // a row present and no frame runs in between, so the search finds one.
    BlockRowController& reused = **std::find_if(MainRows().rbegin(), MainRows().rend(), isClaimedRed);
    reused.UpdateColor(COLOR::GREEN);

    Game().Await([] { return !Controller().IsUsingSuperBooster; }, "the super shot to end");
    EXPECT_FALSE(reused.IsEmpty);
    EXPECT_EQ(reused.Color(), COLOR::GREEN);
    EXPECT_EQ(Logged("[SuperShooter] Skipping BlockRow"), 1);
    // The row that was passed over used up no bullets, so its five remain pending.
    EXPECT_EQ(Level().PendingBullets(COLOR::RED), 5);
}

TEST_F(BoostersTest, ALaneKeepsTheRowsThatASuperShotHasClaimedUntilTheyAreShot) {
    Play({.board = {"Re Gr"}, .mainRows = 10, .laneRows = {30}});
    // Ten red rows fill the loop, so the lane begins with the other ten, which the super shot
    // claims too.
    const BlockRowController& front = *Lane(0).SplineInstances().front();
    BlockRowController& first = *MainRows().front();
    SuperShot(0, 0);
    Game().Await([&first] { return first.IsEmpty; }, "the first row to be shot");
    // Offers the emptied row to lane 0 for filling. The lane's front row is still claimed, so it
    // has to stay where it is.
    BlockTransferManager::Instance()->RegisterEmptyRow(first, 0);
    EXPECT_FALSE(front.IsTransfering);

    Settle();
    EXPECT_EQ(Level().PendingBullets(COLOR::RED), 0);
    Tap(0, 1);
    AwaitPopup();
    EXPECT_THAT(popups.shown, testing::ElementsAre("win"));
    EXPECT_THAT(loggedErrors, testing::IsEmpty());
}

TEST_F(BoostersTest, ALaneServesTheRowWaitingAtItAsSoonAsTheSuperShotLetsGoOfItsFrontRow) {
    Play({.board = {"Re Gr"}, .mainRows = 10, .laneRows = {30}});
    BlockRowController& first = *MainRows().front();
    SuperShot(0, 0);
    Game().Await([&first] { return first.IsEmpty; }, "the first row to be shot");
    // The belt stands still, so the row stays inside the lane's volume, which it enters as the lane's front row is
    // held by the super shot.
    Belt().PauseBelt(true);
    BlockTransferManager::Instance()->RegisterEmptyRow(first, 0);
    ASSERT_TRUE(Lane(0).SplineInstances().front()->IsBeingShoot());

    // Asks for the front row anew on each call, because another row takes its place once it is
    // gone. The red rows ahead are claimed or shot, so the first free one is green.
    const auto isFrontFree = [] {
        const BlockRowController* front = Lane(0).SplineInstances().front();
        return !front->IsBeingShoot() && !front->IsEmpty;
    };
    Game().Await(isFrontFree, "the lane's front row to be let go");
    Game().Wait(0.25);
    EXPECT_FALSE(first.IsEmpty);
    EXPECT_EQ(first.Color(), COLOR::GREEN);
}

TEST_F(BoostersTest, TheZoomReturnsToTheLevelsOwnFitAlsoWhenTheShotOutrunsIt) {
    options.framesPerSecond = 240;
    Play({.board = {"Re", "..", "..", "..", "..", "..", "Gr"}});
    const Camera& camera = *Camera::Main();
    // Copied, since camera is a live reference whose values change with the zoom.
    const float size = camera.Size;
    const Vec3 place = camera.Self().Position();
    ASSERT_GT(size, 2.9f);

    SuperShot(0, 0);
    Game().Wait(0.8);
    // Shows that the zoom has really happened. Without this check the two comparisons at the end
    // would also pass if the camera had not moved at all.
    EXPECT_LT(camera.Size, size - 0.2f);
    Game().Wait(2);
    EXPECT_FLOAT_EQ(camera.Size, size);
    EXPECT_THAT(camera.Self().Position(), IsNear(place));
}

struct ZoomCase {
    glm::ivec2 screen;
    std::vector<std::string> board;
};

// GoogleTest finds this by name and argument type and prints the case with it, for example
// "600x800, 6 rows".
void PrintTo(const ZoomCase& zoom, std::ostream* out) {
    *out << zoom.screen.x << "x" << zoom.screen.y << ", " << zoom.board.size() << " rows";
}

class SuperShotZoomTest : public BoostersTest, public testing::WithParamInterface<ZoomCase> {};

/// A tall board, framed by the fixed set-up, and a wide one that the camera fits, on screens from 3:4 to 9:21.
const ZoomCase ZOOM_CASES[] = {
    {{600, 800}, {"Re .. .. .. .. ..", "", "", "", "", "Ye Pu Or Pi Gr Sk"}},
    {{768, 1024}, {"Re .. .. .. .. ..", "", "", "", "", "Ye Pu Or Pi Gr Sk"}},
    {{540, 1170}, {"Re .. .. .. .. ..", "", "", "", "", "Ye Pu Or Pi Gr Sk"}},
    {{540, 1260}, {"Re .. .. .. .. ..", "", "", "", "", "Ye Pu Or Pi Gr Sk"}},
    {{540, 1170}, {"Re .. .. .. .. .. .. ..", "", "", "", "", "", "", "Ye .. Pu Or Pi Gr .. Sk"}},
    {{768, 1024}, {"Re .. .. .. .. .. .. ..", "", "", "", "", "", "", "Ye .. Pu Or Pi Gr .. Sk"}},
};

TEST_P(SuperShotZoomTest, TheWholeBoardStaysInViewAndTakesTapsThroughTheZoom) {
    options.size = GetParam().screen;
    std::vector<std::string> board = GetParam().board;
    const auto columns = LevelNotation::Words(board.front()).size();
    // Pads the short lines with empty cells to the width of the first, so that in a board of six
    // columns an empty line becomes six empty cells. The first cell added to an empty line takes
    // no space before it.
    for (std::string& line : board) {
        while (LevelNotation::Words(line).size() < columns) line += line.empty() ? ".." : " ..";
    }
    // One slot is for the super shooter, and four are for the shooters tapped during the zoom.
    Play({.board = board, .slots = 5});
    const int last = static_cast<int>(board.size()) - 1;
    // The wide board has gaps in its last row: the filled columns are 0, 2, 3, 4, 5 and 7, so the
    // taps below go to 2, 3, 4 and 5.
    std::vector<int> filled;
    for (int column = 0; column < static_cast<int>(columns); ++column) {
        if (Grid().ElementAt({last, column})) filled.push_back(column);
    }
    SuperShot(0, 0);

    const Vec2 screen = GetParam().screen;
    // The booster buttons stand under the middle of the board.
    for (const int column : {filled[1], filled[2], filled[3], filled[4]}) {
        Game().Wait(0.45);
        ASSERT_TRUE(Controller().IsUsingSuperBooster);
        for (const Cell corner : {Cell{0, 0}, Cell{0, static_cast<int>(columns) - 1}, Cell{last, 0},
                                  Cell{last, static_cast<int>(columns) - 1}}) {
            const Vec2 seen = LevelPlay::CellPlace(corner);
            EXPECT_TRUE(seen.x > 0 && seen.x < screen.x && seen.y > 0 && seen.y < screen.y)
                << "row " << corner.row << ", column " << corner.column << " at " << seen.x << ", " << seen.y;
        }
        EXPECT_TRUE(Tap(last, column)) << "column " << column;
    }
}

INSTANTIATE_TEST_SUITE_P(, SuperShotZoomTest, testing::ValuesIn(ZOOM_CASES));

TEST_F(BoostersTest, AnotherShootersLeavingDoesNotEndASuperShot) {
    Play({.board = {"Re Gr Ye"}});
    // Red holds its fire in slot 0, so that green, in slot 1, is the one that finishes and leaves.
    At(0, 0).Shooter()->AllowShoot = false;
    Tap(0, 0);
    // The Ref turns false once the element is destroyed, which proves below that green went while
    // the super shot was still running.
    const Ref<GridElement> green = At(0, 1);
    Tap(0, 1);
    Game().Await([] { return !InSlot(1); }, "the green shooter to finish");
    Arm(BOOSTER_STATE::SUPPER_BOOSTER);
    LevelPlay::TapSlot(Game(), 0);

    Game().Wait(1.5);
    ASSERT_FALSE(green);
    EXPECT_TRUE(Controller().IsUsingSuperBooster);
}

TEST_F(BoostersTest, ARestartInMidSuperShotAndMidJumpStartsClean) {
    const Sketch level{.board = {"Re Gr"}};
    Play(level);
    SuperShot(0, 0);
    // Brings the super shot well under way. The tap after it is followed by the second Play at
    // once, which catches the green shooter in mid-jump.
    Game().Wait(1);
    Tap(0, 1);
    Play(level);

    EXPECT_TRUE(Controller().AllowAddDeck);
    EXPECT_FALSE(Controller().IsUsingSuperBooster);
    EXPECT_FALSE(Controller().IsHighShootSound());
    EXPECT_EQ(Controller().CountRowEmpty(), 0);
    EXPECT_FLOAT_EQ(Camera::Main()->Size, 2.5f);
    EXPECT_FLOAT_EQ(Camera::Main()->Self().Position().z, 3.6f);
}

}  // namespace
}  // namespace tindrel
