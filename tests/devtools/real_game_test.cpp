/*
 * Plays packaged levels in the real game and checks how they end. The verify test spoils two
 * levels and reads the report, the sampled levels must be won at other speeds and must finish
 * under hasty random taps, and the last suite compares wins at random with the model's odds.
 */
#include "levels/real_game.h"

#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/core/temporary_folder.h"
#include "levels/commands.h"
#include "levels/players.h"

namespace tindrel {
namespace {

using testing::MatchesRegex;

LevelFile Committed(int number) {
    return ReadLevels({.assets = Assets::PackagedFolder(), .first = number, .last = number}).front().level;
}

TEST(VerifyTest, NamesEachLevelThatIsNotWonAndCountsTheVariantOnItsOwn) {
    const TemporaryFolder assets;
    LevelFile cutShort = Committed(20);
    // Two taps are too few to win, so this variant must fail while its file still parses.
    cutShort.solution.resize(2);
    assets.Write("levels/Level19.json", "{}");
    assets.Write("levels/Level20_easy.json", FormatLevelFile(cutShort));

    std::ostringstream out;
    EXPECT_FALSE(VerifyLevels({.assets = assets.Path(), .first = 19, .last = 20, .jobs = 3}, {}, out));
    // The one win is the plain Level20, which the folder does not hold. Lines must come in level
    // order even with three jobs.
    EXPECT_THAT(out.str(), MatchesRegex("Level19: .*Level19.json.*\n"
                                        "Level20_easy: the recorded order does not win the level\n"
                                        "1 won, 2 failed\n"));
}

class SampledLevelTest : public testing::TestWithParam<int> {};

TEST_P(SampledLevelTest, IsWonAt30FramesASecondAndAtDoubleSpeed) {
    EXPECT_EQ(FindFailure({GetParam()}, {.framesPerSecond = 30}), std::nullopt);
    EXPECT_EQ(FindFailure({GetParam()}, {.isDoubleSpeed = true}), std::nullopt);
}

TEST_P(SampledLevelTest, ComesToAnEndUnderHastyTaps) {
    // Winning and losing are both fine here; only a game that never ends fails.
    EXPECT_NE(PlayAtRandom({GetParam()}, Pace::HASTY, 0, {.framesPerSecond = 30}), Ending::HUNG);
}

// Every lesson, and then levels of each difficulty from across the range.
INSTANTIATE_TEST_SUITE_P(Levels, SampledLevelTest,
                         testing::Values(1, 7, 9, 13, 17, 18, 22, 31, 38, 48, 61, 76, 96, 121, 3, 16, 40, 55, 83, 110,
                                         147, 175, 204, 250, 299, 345, 402, 468, 531, 600),
                         testing::PrintToStringParamName());

class RealWinRateTest : public testing::TestWithParam<int> {};

TEST_P(RealWinRateTest, AgreesWithTheModel) {
    constexpr int GAMES = 40;
    int won = 0;
    for (uint32_t seed = 0; seed < GAMES; ++seed) {
        const Ending ending = PlayAtRandom({GetParam()}, Pace::PATIENT, seed, {.framesPerSecond = 30});
        // A hung game would otherwise be counted as a loss and blur the rate.
        ASSERT_NE(ending, Ending::HUNG) << "seed " << seed;
        won += ending == Ending::WON ? 1 : 0;
    }

    const double rate = MeasureOdds(LevelModel(Committed(GetParam())), Player::RANDOM).won / 1000.0;
    // The binomial spread: at a rate of 0.5, 40 games give about 3.2, so 11 to 29 wins pass. A
    // rate of 0 or 1 leaves no room at all.
    const double deviation = std::sqrt(GAMES * rate * (1 - rate));
    EXPECT_NEAR(won, GAMES * rate, 3 * deviation);
}

INSTANTIATE_TEST_SUITE_P(Levels, RealWinRateTest, testing::Values(11, 25, 64, 130), testing::PrintToStringParamName());

}  // namespace
}  // namespace tindrel
