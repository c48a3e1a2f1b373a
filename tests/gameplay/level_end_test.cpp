/*
 * Tests how a level ends: lost on a full deck, stuck, won, or left before the result is out. Most
 * cases start from one of two set-ups, Clogging, whose first five shooters find no match on the
 * belt, and FinishOnlyShooter, which stops between the last shooter's release and the win. The
 * tests then act within that delay or let it run out, and read the outcome from the popup log and
 * the saved progress.
 */
#include "engine/core/time.h"
#include "foundation/event_manager.h"
#include "foundation/user_data.h"
#include "gameplay/level_fixture.h"

namespace tindrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LevelEndTest : public LevelFixture {
protected:
    /// Only the last column's colour is on the belt at first.
    static Sketch Clogging(int slots) {
        // Twelve groups of ten rows make 120: the two sky groups fill the 20 places on the loop,
        // and the other 100 rows wait in the lanes.
        return {.board = {"Re Gr Ye Pu Or Sk"},
                .groups = "Sk Sk Re Re Gr Gr Ye Ye Pu Pu Or Or",
                .mainRows = 20,
                .laneRows = {50, 50},
                .slots = slots};
    }

    // Returns as soon as the shooter is released. The win follows later, which leaves the caller
    // time to interfere.
    void FinishOnlyShooter() {
        Play({.board = {"Re"}});
        Tap(0, 0);
        Game().Await([] { return Level().Shooters().empty(); }, "the release");
    }
};

TEST_F(LevelEndTest, AFullDeckOfFourOffersARescueAndOneOfFiveLoses) {
    Play(Clogging(4));
    for (const int column : {0, 1, 2, 3}) Tap(0, column);
    Game().Wait(3);
    EXPECT_THAT(popups.shown, ElementsAre("no space"));
    // The fifth slot alone does not resume play; that takes OnRevive.
    Grid().AddDeck();
    EXPECT_FALSE(Tap(0, 4)) << "play has stopped";

    Level().OnRevive();
    EXPECT_TRUE(Tap(0, 4));
    Game().Wait(3);
    EXPECT_THAT(popups.shown, ElementsAre("no space", "lose"));
    EXPECT_EQ(Level().ReviveCount(), 1);
}

TEST_F(LevelEndTest, AFullDeckIsNotLostUntilTheLastRefillBringsNoMatch) {
    // The loop starts with ten red and ten yellow rows. Red shoots its ten for 50 of its 100
    // bullets, and yellow rows from the lane take their places. Only then does neither red nor
    // green have a match among the 20 rows.
    Play({.board = {"Re Gr Ye Ye"}, .groups = "Re Ye Ye Ye Ye Re Gr Gr", .mainRows = 20, .laneRows = {60}, .slots = 2});
    Tap(0, 0);
    Tap(0, 1);
    AwaitPopup();
    EXPECT_THAT(popups.shown, ElementsAre("no space"));
    EXPECT_EQ(InSlot(0)->CountBullet(), 50);
    EXPECT_EQ(RowsOf(COLOR::YELLOW), 20);
}

TEST_F(LevelEndTest, GivingUpOrLeavingCancelsTheLoseTest) {
    for (const bool isLeaving : {false, true}) {
        Play(Clogging(1));
        Tap(0, 0);
        // Long enough for the lose test to be under way, and too short for it to have given its
        // verdict.
        Game().Wait(0.5);
        if (isLeaving) {
            Controller().AbandonLevel();
        } else {
            Level().StopCheckLose();
        }
        Game().Wait(3);
        EXPECT_THAT(popups.shown, IsEmpty());
    }
}

TEST_F(LevelEndTest, AStuckBoardStopsPlayAndThenOffersItsRescueOnce) {
    Play(Clogging(4));
    Game().Wait(2.2);
    Level().OnStuck();
    Level().OnStuck();
    Game().Wait(2);
    EXPECT_THAT(popups.shown, ElementsAre("unstuck"));
    // Play time stands still once the board is stuck: 2.2 seconds read as 3, though 4.2 have been
    // waited by now.
    EXPECT_EQ(Level().GetPlayTime(), 3);
}

TEST_F(LevelEndTest, ProgressIsRoundedUpAsSinglePrecisionGivesIt) {
    const struct {
        Sketch level;
        int released;
        // In single precision 0.3 lies just above three tenths, so 3 of 10 comes to a little over
        // 30 and rounds up to 31. For 7 of 10 the product is exactly 70, and 1 of 3 gives 33.3 and
        // so 34.
        int progress;
    } cases[] = {
        {{.board = {"Re Gr Ye Pu Or", "Re Gr Ye Pu Or"}, .mainRows = 40, .laneRows = {80, 80}}, 3, 31},
        {{.board = {"Re Gr Ye Pu Or", "Re Gr Ye Pu Or"}, .mainRows = 40, .laneRows = {80, 80}}, 7, 70},
        {{.board = {"Re Gr Ye"}}, 1, 34},
    };
    for (const auto& [level, released, progress] : cases) {
        Play(level);
        // The last shooter is looked up afresh each time, because a release shortens the list.
        for (int shooter = 0; shooter < released; ++shooter) Level().ReleaseShooter(*Level().Shooters().back());
        EXPECT_EQ(Level().Progression(), progress) << released << " of " << Level().TotalShooter();
    }
}

TEST_F(LevelEndTest, AWinUnlocksTheNextLevelOnceAndUnloads) {
    FinishOnlyShooter();
    int wins = 0;
    EventManager::OnCompleteLevel->Subscribe(&popups, [&wins](bool isWin) { wins += isWin; });
    AwaitPopup();
    // A second win for a level that is already won must not count, neither in the event nor in the
    // progress.
    Controller().WinGame();

    EXPECT_THAT(popups.shown, ElementsAre("win"));
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(UserData::CurrentLevel(), LEVEL);
    EXPECT_EQ(UserData::UnlockedLevel(), LEVEL + 1);
    EXPECT_EQ(LoadedLevel(), nullptr);
}

TEST_F(LevelEndTest, AWinClosesTheBoosterOfferAndDisarmsTheBooster) {
    FinishOnlyShooter();
    popups.isOfferOpen = true;
    Time::SetScale(0.5f);
    Controller().SetCurrentBooster(BOOSTER_STATE::SUPPER_BOOSTER);
    AwaitPopup();
    EXPECT_FALSE(popups.isOfferOpen);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Controller().CurrentBooster(), BOOSTER_STATE::NONE);
}

TEST_F(LevelEndTest, AWinThatComesWhileThePlayerLeavesOrRestartsCountsForNothing) {
    FinishOnlyShooter();
    Controller().AbandonLevel();
    Game().Wait(3);

    FinishOnlyShooter();
    // Still inside the delay before the win, so the restart has to cancel it.
    Game().Wait(1);
    Controller().LoadLevel(false);
    Game().Wait(3);
    EXPECT_THAT(popups.shown, IsEmpty());
    EXPECT_EQ(UserData::UnlockedLevel(), LEVEL);
}

TEST_F(LevelEndTest, TheRatingPromptComesOnceAndOnlyOnItsLevel) {
    Remote("rating_location", std::to_string(LEVEL + 1));
    Play({.board = {"Re"}});
    EXPECT_THAT(popups.shown, IsEmpty());

    // Play writes its sketch to Level50, but the game loads the unlocked level, so Level51 needs a
    // file of its own.
    Write({.board = {"Re"}}, "Level51");
    UserData::SetUnlockedLevel(LEVEL + 1);
    for (int start = 0; start < 2; ++start) Play({.board = {"Re"}});
    EXPECT_THAT(popups.shown, ElementsAre("rate"));
}

}  // namespace
}  // namespace tindrel
