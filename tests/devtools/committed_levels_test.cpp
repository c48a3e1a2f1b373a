/*
 * Reads the packaged levels once for each test and holds them to the rules of the whole series:
 * solvability, difficulty, pace of new features, variety and tutorials. Win rates are measured by
 * simulated players on a LevelModel, while solutions and tutorials are replayed tap by tap on the
 * same model. The fixture keeps the levels in one list, the numbered ones first and the easier
 * variants after them, and several tests compute positions in it. The last test generates a few
 * levels again and expects the same text.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/tutorial_data.h"
#include "engine/core/assets.h"
#include "levels/commands.h"
#include "levels/palette.h"
#include "levels/players.h"

namespace tindrel {
namespace {

using Configs::TYPE_LEVEL;
using STEP_TYPE = TutorialStep::STEP_TYPE;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

/// Other games than the generator saw, so that a level that only fitted those is found out.
constexpr uint32_t FRESH_SEED = 99;

// Maps a level's number to the feature it introduces. That level must show this feature alone, and
// no earlier level may use it.
const std::map<int, Feature> INTRODUCTIONS = {
    {9, Feature::HIDDEN}, {17, Feature::TUNNEL}, {22, Feature::ICE}, {31, Feature::PAIR},  {38, Feature::HIDDEN_ROWS},
    {48, Feature::LOCK},  {61, Feature::BOX},    {76, Feature::ZIP}, {96, Feature::CHAIN}, {121, Feature::RAINBOW},
};

// Gives the shape of a board without its colours or shooter kinds: a row of a shooter, an empty
// cell and a wall becomes "o.#/". Boards that differ just in colour have the same outline.
std::string OutlineOf(const LevelFile& level) {
    std::string outline;
    for (int row = 0; row < level.rows; ++row) {
        for (int column = 0; column < level.columns; ++column) {
            const LevelElement* element = level.At({row, column});
            outline += !element ? '.' : element->IsShooter() ? 'o' : '#';
        }
        // The row end keeps sizes apart: without it, empty boards of 2 by 3 and 3 by 2 would both
        // be six dots.
        outline += '/';
    }
    return outline;
}

/// Plays a tutorial's steps in the model, then the rest of the solution.
void ExpectWinThroughTutorial(const LevelFile& level, const TutorialData& tutorial) {
    const LevelModel model(level, Feed::CAUTIOUS);
    LevelModel::Position position = model.Start();
    std::vector<Cell> rest = level.solution;
    bool isLifting = false;
    for (const TutorialStep& step : tutorial.Steps) {
        // Each booster step sets this anew: MOVE turns lifting on for the taps that follow, and
        // another booster turns it off.
        if (step.stepType == STEP_TYPE::BOOSTER)
            isLifting = step.ItemIndex == static_cast<int>(Configs::BOOSTER_TYPE::MOVE);
        if (step.stepType == STEP_TYPE::HOLDER) {
            EXPECT_EQ(position.taps, 1);
        }
        // Other steps tap nothing, so the position and the rest of the solution stay as they are.
        if (step.stepType != STEP_TYPE::ITEM && step.stepType != STEP_TYPE::LINK) continue;

        // A step's index counts the normal shooters still on the board, in reading order. The list
        // is built anew for each step because earlier taps change which ones are left.
        std::vector<Cell> normals;
        for (const LevelElement& element : ListElements(level)) {
            // The kind is tested first, so the rim walls, which ListElements also yields at places
            // such as column -1, do not reach CellIndex.
            if (element.kind == ElementKind::NORMAL && (position.shooters & CellBit(CellIndex(element.cell))))
                normals.push_back(element.cell);
        }
        const Cell target = normals.at(step.ItemIndex);
        if (step.IndexBonus != TutorialStep::NO_BONUS) {
            const Cell partner = step.stepType == STEP_TYPE::LINK ? level.pairs.at(0).second : level.locks.at(0).lock;
            EXPECT_EQ(normals.at(step.IndexBonus), partner);
        }
        // A lifted shooter must be the solution's last tap, since it is taken out of turn; an
        // ordinary tap must be the next one.
        ASSERT_EQ(target, isLifting ? rest.back() : rest.front());
        // Holds when exactly one of the two is true: an ordinary target has to be legal, and a
        // lifted one must not be, or the booster would teach nothing.
        ASSERT_NE((model.LegalTaps(position) & CellBit(CellIndex(target))) != 0, isLifting);
        model.Tap(position, CellIndex(target));
        // Drops the tap just made from the end it was taken from, so the loop below plays exactly
        // what remains.
        rest.erase(isLifting ? rest.end() - 1 : rest.begin());
    }
    for (const Cell tap : rest) {
        ASSERT_TRUE(model.LegalTaps(position) & CellBit(CellIndex(tap)));
        model.Tap(position, CellIndex(tap));
    }
    EXPECT_TRUE(model.IsWon(position));
}

class CommittedLevelsTest : public testing::Test {
protected:
    // Numbers start at 1 and positions at 0. The number is not checked, so callers must keep it
    // within the numbered levels.
    const LevelFile& Level(int number) const { return levels[number - 1].level; }

    // Has to stay above the two members below: members are initialised in the order of
    // declaration, and both read from this folder.
    const std::filesystem::path assets = Assets::PackagedFolder();
    const BeltShapes belts = BeltShapes::Read(assets / "data/belts.json");
    const std::vector<NamedLevel> levels = ReadLevels({.assets = assets});
};

TEST_F(CommittedLevelsTest, EveryOneIsDifferentFitsItsBeltAndIsWonByItsSolution) {
    std::set<std::string> texts;
    for (const NamedLevel& named : levels) {
        SCOPED_TRACE(named.name.Address());
        EXPECT_TRUE(texts.insert(FormatLevelFile(named.level)).second);
        EXPECT_EQ(belts.For(named.level, named.name.Address()).mainRows, named.level.data.CountMainRow);
        EXPECT_TRUE(WinsWith(LevelModel(named.level, Feed::CAUTIOUS), named.level.solution));
    }
}

TEST_F(CommittedLevelsTest, WinRatesFollowTheCurve) {
    std::map<int, int> normalWins;
    for (int number = 1; number <= Configs::TOTAL_LEVEL; ++number) {
        SCOPED_TRACE(number);
        const LevelModel model(Level(number));
        const Odds random = MeasureOdds(model, Player::RANDOM, RATING_GAMES, FRESH_SEED);
        EXPECT_LT(random.stuck, 20);

        // Levels 15, 25, 35 and so on are hard, and 20, 30, 40 and so on are harder still. Levels
        // 5 and 10 fall through to the normal branch.
        if (number >= 15 && number % 10 == 5) {
            EXPECT_EQ(Level(number).difficulty, TYPE_LEVEL::HARD);
            EXPECT_THAT(random.won, AllOf(Ge(50), Le(250)));
        } else if (number >= 20 && number % 10 == 0) {
            EXPECT_EQ(Level(number).difficulty, TYPE_LEVEL::SUPPER_HARD);
            EXPECT_LE(random.won, 50);
            EXPECT_LE(MeasureOdds(model, Player::GREEDY, RATING_GAMES, FRESH_SEED).won, number >= 100 ? 300 : 1000);
        } else {
            EXPECT_EQ(Level(number).difficulty, TYPE_LEVEL::NORMAL);
            // The condition is the whole "or": the first nine levels, and those whose tutorial
            // carries their own number, need 900. The others need 200.
            EXPECT_GE(random.won, number <= 9 || Level(number).tutorial == number ? 900 : 200);
            normalWins[number] = random.won;
        }
    }
    EXPECT_NEAR((normalWins[10] + normalWins[11] + normalWins[12] + normalWins[14]) / 4.0, 850, 50);
    // Level 200 is skipped because it belongs to the branch of tens, which records nothing here;
    // reading it would quietly add a 0 to the mean.
    EXPECT_NEAR((normalWins[198] + normalWins[199] + normalWins[201] + normalWins[202]) / 4.0, 350, 50);
}

TEST_F(CommittedLevelsTest, TheHardestLevelsUpTo100HaveAnEasierVariant) {
    // An assertion rather than an expectation, because the positions computed below rely on the
    // size of the list.
    ASSERT_EQ(levels.size(), 609u);
    for (int number = 20; number <= 100; number += 10) {
        // The variants follow the numbered levels in steps of ten: 20 / 10 - 2 gives 0, the first
        // of them, and 100 / 10 - 2 gives 8, the ninth.
        const NamedLevel& variant = levels[Configs::TOTAL_LEVEL + number / 10 - 2];
        EXPECT_EQ(variant.name.Address(), "Level" + std::to_string(number) + "_easy");
        EXPECT_GE(MeasureOdds(LevelModel(variant.level), Player::RANDOM).won, 150);
    }
    EXPECT_EQ(ReadFile(assets / "data/level_groups.json"), FormatLevelGroups());
}

TEST_F(CommittedLevelsTest, EachFeatureComesAloneAndThenKeepsComingBack) {
    std::map<Feature, int> lastSeen;
    for (int number = 1; number <= Configs::TOTAL_LEVEL; ++number) {
        SCOPED_TRACE(number);
        const std::vector<Feature> features = FeaturesOf(Level(number));
        if (INTRODUCTIONS.contains(number)) {
            EXPECT_THAT(features, ElementsAre(INTRODUCTIONS.at(number)));
            lastSeen[INTRODUCTIONS.at(number)] = number;
        }
        EXPECT_LE(features.size(), 4u);
        for (const Feature feature : features) {
            // Introductions are entered above before this check, so a feature passes on its own
            // first level but not on an earlier one.
            ASSERT_TRUE(lastSeen.contains(feature)) << ToString(feature) << " has not been taught";
            lastSeen[feature] = number;
        }
        // Runs after this level's features are entered. A feature last seen at 121 may be absent
        // up to 136, a gap of 15, and has to return by 137.
        for (const auto& [feature, seen] : lastSeen) EXPECT_LE(number - seen, 15) << ToString(feature);
    }
}

TEST_F(CommittedLevelsTest, LevelsGrowAndLookDifferentFromTheirNeighbours) {
    std::set<std::string> shapes;
    std::set<std::string> outlines;
    std::set<size_t> laneCounts;
    std::set<size_t> shooterCounts;
    std::set<size_t> colorCounts;
    for (int number = 1; number <= Configs::TOTAL_LEVEL; ++number) {
        SCOPED_TRACE(number);
        const LevelFile& level = Level(number);
        const std::vector<Configs::COLOR> shooters = level.ShooterColors();
        shapes.insert(level.belt);
        // Boards with tunnels do not count towards the variety of outlines, though they are still
        // compared with their neighbours below.
        if (std::ranges::count(FeaturesOf(level), Feature::TUNNEL) == 0) outlines.insert(OutlineOf(level));
        laneCounts.insert(level.data.CountSideRows.size());
        shooterCounts.insert(shooters.size());
        colorCounts.insert(std::set(shooters.begin(), shooters.end()).size());

        EXPECT_TRUE(number > 50 || CountConfusions(shooters) == 0);
        // The first level has no predecessor, and Level(0) would reach before the start of the
        // list.
        if (number == 1) continue;
        EXPECT_NE(level.belt, Level(number - 1).belt);
        EXPECT_NE(OutlineOf(level), OutlineOf(Level(number - 1)));
    }
    EXPECT_GE(shapes.size(), 8u);
    EXPECT_GE(outlines.size(), 25u);
    EXPECT_THAT(laneCounts, ElementsAre(0, 1, 2));
    // The sets are sorted, so begin gives the smallest count of the series and rbegin the largest.
    EXPECT_EQ(*shooterCounts.begin(), 4u);
    EXPECT_THAT(*shooterCounts.rbegin(), AllOf(Ge(38u), Le(45u)));
    EXPECT_EQ(*colorCounts.begin(), 2u);
    EXPECT_EQ(*colorCounts.rbegin(), 12u);
}

TEST_F(CommittedLevelsTest, EachTutorialLeadsIntoItsLevelsSolution) {
    std::vector<int> taught;
    for (const TutorialData& tutorial : ReadTutorials(assets / "data/tutorials.json")) {
        SCOPED_TRACE(tutorial.LevelIndex);
        taught.push_back(Level(tutorial.LevelIndex).tutorial);
        ExpectWinThroughTutorial(Level(tutorial.LevelIndex), tutorial);
    }
    EXPECT_THAT(taught, ElementsAre(1, 7, 9, 13, 17, 18, 22, 31, 38, 48, 61, 76, 96, 121));

    // A lesson whose tutorial is missing would be played with no word.
    for (const NamedLevel& named : levels) {
        if (named.level.tutorial == LevelFile::NO_TUTORIAL) continue;
        EXPECT_THAT(taught, Contains(named.level.tutorial)) << named.name.Address() << " has no tutorial";
    }
}

TEST_F(CommittedLevelsTest, TheGeneratorMakesThemAgain) {
    const std::vector<Recipe> recipes = PlanLevels(belts, LEVEL_SEED);
    // A sample of numbers stands for the series. The text matches as long as the plan, the seed
    // and the belts on disk are those the levels were made with.
    for (const int number : {2, 13, 57, 333, 590, 595}) {
        EXPECT_EQ(FormatLevelFile(GenerateLevel(recipes[number - 1], LEVEL_SEED).front().level),
                  FormatLevelFile(Level(number)));
    }
}

}  // namespace
}  // namespace tindrel
