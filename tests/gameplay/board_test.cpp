#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "foundation/screen_overlay.h"
#include "gameplay/board/wall_element.h"
#include "gameplay/level_fixture.h"
#include "support/engine_fixture.h"
#include "support/near.h"

namespace tindrel {
namespace {

using MoveOutSearchTest = EngineFixture;

TEST_F(MoveOutSearchTest, AWayOutLeadsThroughEmptyCellsPastTheBoundingBox) {
    struct Case {
        std::vector<std::string> board;  ///< S is the one that asks.
        bool isFree;
    };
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

    MoveOutSearch search;
    EXPECT_TRUE(search.CanMoveOut({3, 3}, {}));
    for (const Case& test : cases) {
        std::vector<Ref<GridElement>> elements{nullptr};
        GridData asking;
        for (int row = 0; row < std::ssize(test.board); ++row) {
            for (int column = 0; column < std::ssize(test.board[row]); ++column) {
                if (test.board[row][column] == '.') continue;
                elements.emplace_back(World::Get().SceneRoot().AddChild().Add<WallElement>());
                elements.back()->gridData = {row - 2, column - 1};
                if (test.board[row][column] == 'S') asking = elements.back()->gridData;
            }
        }
        EXPECT_EQ(search.CanMoveOut(asking, elements), test.isFree) << testing::PrintToString(test.board);
    }
}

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
    EXPECT_TRUE(Grid().CanContain(3));
}

TEST_F(BoardTest, TapsWaitForTheIntroAndDoNotPassThroughTheInterface) {
    Write({.board = {"Re Gr"}});
    Enter();
    Game().Wait(1.4);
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
    EXPECT_FALSE(Controller().AllowAddDeck);
    Game().Wait(0.3);
    EXPECT_TRUE(Controller().AllowAddDeck);

    Grid().AddDeck();
    Grid().AddDeck();
    Game().Wait(0.6);
    ASSERT_EQ(Grid().QueueElements.size(), 5u);
    for (int slot = 0; slot < 5; ++slot) {
        const Node& node = Grid().QueueElements[slot]->Self();
        EXPECT_THAT(node.Position(), IsNear(0.7f - 0.35f * static_cast<float>(slot), 0, 0.35f));
        EXPECT_THAT(node.LocalScale(), IsNear(Vec3(0.25f)));
    }
}

}  // namespace
}  // namespace tindrel
