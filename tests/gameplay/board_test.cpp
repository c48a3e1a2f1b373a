/*
 * Covers the way from a tap on the board to a shooter in the deck: the search for a way out, the
 * refusals, the choice of slot and the praise at the end. The search is tested alone on hand-built
 * elements, the rest by playing sketched levels. Tap() reports whether the shooter was taken, and
 * Deck() lists the slots in order, so most tests compare these two. HoldFire() keeps shooters in
 * their slots where a full or occupied deck is needed.
 */
#include "content/board/board_layout.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "foundation/screen_overlay.h"
#include "gameplay/board/input_manager.h"
#include "gameplay/board/wall_element.h"
#include "gameplay/flow/level_hud.h"
#include "gameplay/level_fixture.h"
#include "support/engine_fixture.h"
#include "support/near.h"
#include "support/recording_audio_device.h"

namespace tindrel {
namespace {

using MoveOutSearchTest = EngineFixture;

TEST_F(MoveOutSearchTest, AWayOutLeadsThroughEmptyCellsPastTheBoundingBox) {
    struct Case {
        std::vector<std::string> board;  ///< S is the one that asks.
        bool isFree;
    };
    // Steps go along rows and columns, never diagonally: in the third board the open corners don't
    // help, and in the seventh the two gaps touch only at a corner. The eighth winds down, across
    // and up before it leaves on the right.
    const Case cases[] = {
        {{"S"}, true},
        {{"#S#", "###"}, true},
        {{".#.", "#S#", ".#."}, false},
        {{"####", "#S.#", "####"}, false},
        {{"##.#", "#S.#", "####"}, true},
        {{"#####", "#.S..", "#####"}, true},
        {{"###.#", "#S.##", "#####"}, false},
        {{"#####", "#S#.#", "#.#..", "#...#", "#####"}, true},
    };

    // One search object serves all the boards, so nothing may be carried over from one call to the
    // next.
    MoveOutSearch search;
    EXPECT_TRUE(search.CanMoveOut({3, 3}, {}));
    for (const Case& test : cases) {
        // The null at the front stands for an element that is gone; the search has to pass over
        // it.
        std::vector<Ref<GridElement>> elements{nullptr};
        GridData asking;
        for (int row = 0; row < std::ssize(test.board); ++row) {
            for (int column = 0; column < std::ssize(test.board[row]); ++column) {
                if (test.board[row][column] == '.') continue;
                elements.emplace_back(World::Get().SceneRoot().AddChild().Add<WallElement>());
                // The shift puts the first row at -2 and the first column at -1, so coordinates
                // below zero must work as well.
                elements.back()->gridData = {row - 2, column - 1};
                if (test.board[row][column] == 'S') asking = elements.back()->gridData;
            }
        }
        EXPECT_EQ(search.CanMoveOut(asking, elements), test.isFree) << testing::PrintToString(test.board);
    }
}

/// Notes the praise that the HUD is asked to show.
class ToastLog final : public Referable, public LevelHud {
public:
    std::vector<bool> isRandom;

    void ShowToast(bool random) override { isRandom.push_back(random); }
};

class BoardTest : public LevelFixture {
protected:
    static bool Plays(int row, int column, std::string_view clip) {
        return At(row, column).Self().GetInChildren<Animator>()->IsPlaying(clip);
    }
};

TEST_F(BoardTest, ABlockedShooterSleepsUntilAWayOpens) {
    Play({.board = {"Re ##", "Gr Ye"}});
    EXPECT_FALSE(IsAwake(1, 0));
    EXPECT_FALSE(Tap(1, 0));
    EXPECT_TRUE(Plays(1, 0, "TouchLock"));
    EXPECT_FALSE(Tap(0, 1));

    EXPECT_TRUE(Tap(0, 0));
    // The red shooter's leaving opens the way for green alone. Yellow still has the wall above and
    // green beside it, and wakes once green is taken too.
    EXPECT_TRUE(IsAwake(1, 0));
    EXPECT_FALSE(IsAwake(1, 1));
    EXPECT_TRUE(Tap(1, 0));
    EXPECT_TRUE(Tap(1, 1));
    EXPECT_EQ(Deck(), "Re Gr Ye ..");
}

TEST_F(BoardTest, AFullDeckRefusesAndTheFirstFreedSlotIsTakenNext) {
    Play({.board = {"Re Gr Ye Pu"}, .slots = 3});
    HoldFire();
    for (const int column : {0, 1, 2}) Tap(0, column);
    Game().Wait(0.5);
    EXPECT_FALSE(Tap(0, 3));
    EXPECT_TRUE(Plays(0, 3, "Idle_BaseDock"));

    // Lets the middle shooter alone fire, so the slot that comes free lies between two occupied
    // ones.
    InSlot(1)->AllowShoot = true;
    Game().Await([] { return !InSlot(1); }, "the green shooter to leave");
    EXPECT_TRUE(Tap(0, 3));
    EXPECT_EQ(Deck(), "Re Pu Ye");
}

TEST_F(BoardTest, AShooterThatJumpsAfterALeavingOneCannotBeTakenTwice) {
    Play({.board = {"Re Gr Ye"}});
    Tap(0, 0);
    Game().Await([] { return !InSlot(0); }, "the red shooter to finish");
    const Node& green = At(0, 1).Self();
    Tap(0, 1);

    while (!InSlot(0)->IsInDeck) Game().Tap(Camera::Main()->WorldToScreen(green.Position()));
    EXPECT_EQ(Deck(), "Gr .. .. ..");
    // A second taking would use up another slot, even if the deck listed green just once; three
    // must still be free.
    EXPECT_TRUE(Grid().CanContain(3));
}

TEST_F(BoardTest, AShooterOnItsWayToTheDeckCatchesNoTapMeantForTheBoard) {
    options.framesPerSecond = 60;
    Play({.board = {"## Br Ye Ho ##", "Pu Br Ho Pu Wh", "Wh Br ## Wh Wh", "Ho Ye Ye Pu Ye"}, .slots = 5});
    HoldFire();
    const Camera& camera = *Camera::Main();
    const auto expectBoardTapsReachTheBoard = [&camera](const std::string& when) {
        for (GridElement* element : LevelPlay::BoardElements()) {
            // The centre and four points at 0.4 of a cell from it, which stay inside the cell's
            // half-width of 0.5. At the edges a flying shooter's collider would catch a tap first.
            for (const Vec2 corner : {Vec2(0, 0), Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
                const Vec2 offset = corner * CELL_SIZE * 0.4f;
                const Vec2 tap = camera.WorldToScreen(element->Self().Position() + Vec3(offset.x, 0, offset.y));
                const GridElement* hit = InputManager::Instance()->TryRaycastElement(tap);
                // Hitting nothing is allowed; hitting a shooter that has left the board is not.
                EXPECT_TRUE(!hit || hit->IsOnBoard())
                    << when << ": " << element->Self().Name << " gave " << hit->Self().Name;
            }
        }
    };

    // The third tap reaches the cell behind the first one, whose way was opened by that tap. With
    // 30 frames at 60 a second, each jump is watched for half a second.
    for (const Cell tap : {Cell{0, 2}, Cell{0, 1}, Cell{1, 2}}) {
        Tap(tap.row, tap.column);
        for (int frame = 1; frame <= 30; ++frame) {
            Game().RunFrames();
            expectBoardTapsReachTheBoard(fmt::format("{} frames after row {}, column {}", frame, tap.row, tap.column));
        }
    }

    const Ref<ShooterController> yellow = InSlot(0);
    yellow->AllowShoot = true;
    // The Ref turns empty when the shooter is destroyed, which ends the loop. The limit of 3000
    // frames keeps a stuck shooter from hanging the test, and the assertion after it reports that
    // case.
    for (int frame = 1; yellow && frame < 3000; ++frame) {
        Game().RunFrames();
        expectBoardTapsReachTheBoard(fmt::format("{} frames into the yellow shooter's last rows", frame));
    }
    ASSERT_FALSE(yellow);

    // The one behind, tapped while the one in front is still in the air.
    Tap(0, 3);
    Game().RunFrames(2);
    EXPECT_TRUE(Tap(1, 3));
}

TEST_F(BoardTest, ARefusedTapTellsThePlayerWhyAndMovesNothing) {
    struct Case {
        const char* what;
        Sketch sketch;
        Cell tapped;
        std::string_view clip;  ///< What the tapped shooter plays; empty for none.
        bool isShaken = false;
        std::vector<Cell> before;  ///< Taps that fill the deck first.
    };
    // The clip tells two reasons apart: no way out plays TouchLock, while a lack of slots plays
    // Idle_BaseDock. Ice and boxes shake the element instead, and the others give the sound alone.
    // The pair is refused with one slot free because its two shooters need a slot each.
    const Case cases[] = {
        {"blocked", {.board = {"Re Gr", "Ye Pu"}}, {1, 0}, "TouchLock"},
        {"deck full", {.board = {"Re Gr Ye"}, .slots = 2}, {0, 2}, "Idle_BaseDock", false, {{0, 0}, {0, 1}}},
        {"pair, one slot free",
         {.board = {"Re Gr Ye"}, .slots = 2, .pairs = {{{0, 1}, {0, 2}}}},
         {0, 2},
         "Idle_BaseDock",
         false,
         {{0, 0}}},
        {"frozen", {.board = {"Re:ice=50 Gr"}}, {0, 0}, "", true},
        {"boxed", {.board = {"Re:box=5 Gr"}}, {0, 0}, "", true},
        {"hidden", {.board = {"Re ..", "Gr:hidden .."}}, {1, 0}, ""},
        {"chained", {.board = {"Re:chain=Gr Gr"}}, {0, 0}, ""},
        {"zipped", {.board = {"Re:zip=shut Gr"}}, {0, 0}, ""},
        {"key-locked", {.board = {"Re Gr"}, .locks = {{.key = {0, 0}, .lock = {0, 1}}}}, {0, 1}, ""},
        {"wall", {.board = {"## Re"}}, {0, 0}, ""},
        {"tunnel", {.board = {"Re", "up:Gr"}}, {1, 0}, ""},
    };

    RecordingAudioDevice audio;
    options.audio = &audio;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Play(test.sketch);
        HoldFire();
        for (const Cell cell : test.before) ASSERT_TRUE(Tap(cell.row, cell.column));
        // Lets the first shooters land, so that neither their movement nor their sounds mix with
        // those of the refused tap.
        Game().Wait(0.5);
        const std::string deck = Deck();
        const GridElement& element = At(test.tapped.row, test.tapped.column);
        const Vec3 rest = element.Self().Position();
        // Sounds from filling the deck must not count as the answer to the refused tap.
        audio.sounds.clear();

        EXPECT_FALSE(Tap(test.tapped.row, test.tapped.column));
        float shaken = 0;
        for (int frame = 0; frame < 5; ++frame) {
            // Keeps the largest distance over five frames, since a shake can pass through the
            // resting place in any one of them.
            shaken = std::max(shaken, glm::distance(element.Self().Position(), rest));
            Game().RunFrames();
        }
        EXPECT_THAT(audio.Names(), testing::ElementsAre("tap_shooter_locked"));
        EXPECT_EQ(shaken > 0, test.isShaken);
        const auto* animator = element.Self().GetInChildren<Animator>();
        for (const std::string_view clip : {"TouchLock", "Idle_BaseDock"}) {
            // Elements without an animator, such as a wall, pass because both sides are false; the
            // same comparison makes an empty clip demand that neither one plays.
            EXPECT_EQ(animator && animator->IsPlaying(clip), clip == test.clip) << clip;
        }
        EXPECT_EQ(Deck(), deck);
        // Ending the game in the loop also ends the last one while the local audio device still
        // exists.
        Game().Quit();
    }
}

TEST_F(BoardTest, TapsWaitForTheIntroAndDoNotPassThroughTheInterface) {
    Write({.board = {"Re Gr"}});
    Enter();
    Game().Wait(1.4);
    // Opens the screen by hand, so the refusal that follows can only come from the intro.
    ScreenOverlay::Get().SetToggleBlockScreen(false);
    EXPECT_FALSE(Tap(0, 0));

    LevelPlay::UntilPlaying(Game());
    ScreenOverlay::Get().SetToggleBlockScreen(true);
    EXPECT_FALSE(Tap(0, 0));
    ScreenOverlay::Get().SetToggleBlockScreen(false);
    EXPECT_TRUE(Tap(0, 0));
}

TEST_F(BoardTest, AFifthSlotSpreadsTheDeckAndASixthIsRefused) {
    Play({.board = {"Re Gr"}});
    Tap(0, 0);
    // No slot can be added while the shooter is still on its way to the deck; 0.3 seconds later it
    // can.
    EXPECT_FALSE(Controller().AllowAddDeck);
    Game().Wait(0.3);
    EXPECT_TRUE(Controller().AllowAddDeck);

    // Two requests on a deck of four must end at five.
    Grid().AddDeck();
    Grid().AddDeck();
    Game().Wait(0.6);
    ASSERT_EQ(Grid().QueueElements.size(), 5u);
    for (int slot = 0; slot < 5; ++slot) {
        const Node& node = Grid().QueueElements[slot]->Self();
        // The five slots are centred on x = 0 with a step of 0.35, from 0.7 down to -0.7.
        EXPECT_THAT(node.Position(), IsNear(0.7f - 0.35f * static_cast<float>(slot), 0, 0.35f));
        EXPECT_THAT(node.LocalScale(), IsNear(Vec3(0.25f)));
    }
}

TEST_F(BoardTest, FromItsLevelOnTheEndGameCheersEveryShooterThatLeavesAndTheLastOneMost) {
    for (const int endGameLevel : {LEVEL, LEVEL + 1}) {
        SCOPED_TRACE(endGameLevel);
        Game().Quit();
        // The value is set before the level starts. With LEVEL itself as the minimum the end game
        // applies; with one more, the same play must bring no praise at all.
        Remote("endgame_speedup_min_level", std::to_string(endGameLevel));
        Play({.board = {"Re Gr Ye"}});
        ToastLog toasts;
        // Connected after Play(), once the level's own start is over, so the log holds what the
        // leaving shooters cause.
        LevelHud::Connect(toasts);
        for (const int column : {0, 1, 2}) Tap(0, column);
        Game().Await([] { return Level().Shooters().empty(); }, "every shooter to leave");

        const bool isEndGame = endGameLevel == LEVEL;
        EXPECT_EQ(Controller().IsDoneEffect, isEndGame);
        // Three shooters leave: the first two bring a random toast, and the last asks for one that
        // is not random.
        const std::vector<bool> cheers = isEndGame ? std::vector{true, true, false} : std::vector<bool>{};
        EXPECT_EQ(toasts.isRandom, cheers);
    }
}

}  // namespace
}  // namespace tindrel
