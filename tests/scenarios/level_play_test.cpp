// Whole levels, played by taps through the driver's commands, up to the real popups.

#include <nlohmann/json.hpp>

#include "support/game_fixture.h"

namespace tindrel {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// Writes a small level of its own, so the tests know each cell and a solution, and launches the
// game into it.
class LevelPlayTest : public GameFixture {
protected:
    /// Only sky blue is on the belt at first, and it stands behind the rest.
    void Start(int slots = 4) {
        // Doubled braces stand for single ones in the format string; the lone pair takes the
        // number of slots.
        assets.Write("levels/Level50.json", fmt::format(R"({{"belt": "ring", "slots": {},
            "board": ["Re Gr Ye Pu Or", "Sk Sk ## ## ##"], "mainRows": 40, "laneRows": [50, 50],
            "groups": ["Sk Sk Sk Sk", "Re Gr Re Gr Ye", "Ye Pu Or Pu Or"],
            "solution": [[0,0], [1,0], [1,1], [0,1], [0,2], [0,3], [0,4]]}})",
                                                        slots));
        // The file must be written before the launch, which goes straight to level 50 because that
        // is the one unlocked.
        Run("set UnlockLevel 50\n launch\n until playing");
    }
};

class LevelAtFrameRateTest : public LevelPlayTest, public testing::WithParamInterface<int> {};

TEST_P(LevelAtFrameRateTest, TapsAloneWinALevelWithTwoLanes) {
    // Has to be set before Start, which launches the game.
    options.framesPerSecond = GetParam();
    Start();
    Run("solve");
    EXPECT_EQ(State()["popups"], json::array({"WinView"}));
    EXPECT_EQ(Get("UnlockLevel"), "51");
    EXPECT_THAT(loggedErrors, testing::IsEmpty());
}

// The same taps must win at each rate, so the outcome cannot hang on the length of a frame.
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, LevelAtFrameRateTest, testing::Values(30, 60, 144));

TEST_F(LevelPlayTest, BadTapsWithFourSlotsEndInTheRescueOffer) {
    Start(4);
    Run("misplay");
    EXPECT_EQ(State()["popups"], json::array({"NoSpaceView"}));
    EXPECT_EQ(State()["playing"], false);
}

TEST_F(LevelPlayTest, BadTapsWithFiveSlotsLose) {
    Start(5);
    // The same bad play as with four slots, but with five there is no rescue to offer and the
    // level is lost at once.
    Run("misplay");
    EXPECT_EQ(State()["popups"], json::array({"LoseView"}));
    EXPECT_EQ(Get("UnlockLevel"), "50");
}

TEST_F(LevelPlayTest, TheStateShowsTheDeckAndTheBoardOnceTheDeckHasSettled) {
    Start();
    // Tapping row 0, column 0 clears the way for the sky blue shooter behind it. Its colour is on
    // the belt, so it has left slot 2 once the deck settles, while orange still waits in slot 0.
    Run("cell 0 4\n cell 0 0\n cell 1 0\n settle\n slot 0");
    const json state = State();
    EXPECT_EQ(state["scene"], "MAIN");
    EXPECT_EQ(state["level"], 50);
    EXPECT_EQ(state["deck"][0], json::parse(R"({"color": "ORANGE", "bullets": 100})"));
    EXPECT_EQ(state["deck"][2], nullptr);
    // Five cells in row 0 and two in row 1; the ## places are not listed. They run column by
    // column: (0,0), (1,0), (0,1), (1,1), which puts row 1, column 1 at index 3.
    ASSERT_EQ(state["board"].size(), 7u);
    EXPECT_EQ(state["board"][3],
              json::parse(R"({"row": 1, "column": 1, "kind": "normal", "color": "SKY_BLUE", "free": true})"));
}

TEST_F(LevelPlayTest, ACommandThatCannotBeCarriedOutSaysWhy) {
    Start();
    EXPECT_THAT(ErrorOf("cell 2 0"), HasSubstr("no row 2, column 0"));
    // Must come before the first tap on a cell, while the deck is still empty.
    EXPECT_THAT(ErrorOf("slot 0"), HasSubstr("no shooter stands in slot 0"));
    // The solution also begins with row 0, column 0, which this tap has just used up.
    EXPECT_THAT(ErrorOf("cell 0 0\n solve"), HasSubstr("row 0, column 0 moved nothing"));
    // Goes on from the tap above, which freed the second row. Both sky blue shooters are now out,
    // so the bad play wins where it should lose.
    EXPECT_THAT(ErrorOf("cell 1 0\n cell 1 1\n misplay"), HasSubstr("the level was won"));
}

}  // namespace
}  // namespace tindrel
