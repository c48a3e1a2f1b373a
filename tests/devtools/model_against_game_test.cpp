// The level tool judges levels by a model that restates the game's rules: how each obstacle opens, and when a shooter
// has a way out. Here both play the same boards, tap by tap, and must agree on every tap they take and on which
// shooters look awake: random boards from the generator, and hand-made ones with what the generator never makes.
#include <map>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/level_notation.h"
#include "engine/core/assets.h"
#include "engine/core/temporary_folder.h"
#include "levels/board_layout.h"
#include "levels/curve.h"
#include "levels/dice.h"
#include "levels/feature.h"
#include "levels/obstacles.h"
#include "levels/real_game.h"

namespace tindrel {
namespace {

constexpr int BOARDS_PER_KIND = 3;
constexpr int MAX_ATTEMPTS = 200;
constexpr int MAX_DISORDER = 100;

/// A fresh board for a plan of a level that has the feature, which it holds beside plain shooters and walls. Its belt
/// brings the colours in the order that the board was laid out for, untuned.
NamedLevel RandomBoard(std::span<const Recipe> plans, Feature feature, Dice& dice) {
    std::vector<const Recipe*> fitting;
    for (const Recipe& recipe : plans) {
        if (recipe.outline && recipe.Wants(feature)) fitting.push_back(&recipe);
    }
    const Recipe& recipe = *dice.Pick(fitting);
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        std::optional<Draft> draft = LayOutBoard(recipe, dice.Between(0, MAX_DISORDER), dice);
        if (!draft) continue;
        AddObstacles(*draft, recipe, dice);
        if (recipe.Wants(Feature::HIDDEN_ROWS)) HideGroups(draft->level, dice);
        const std::vector<Feature> held = FeaturesOf(draft->level);
        if (std::ranges::find(held, feature) != held.end()) {
            return {{recipe.number}, draft->level};
        }
    }
    throw std::runtime_error("no board with that feature came out");
}

class ModelAgainstGameTest : public testing::TestWithParam<Feature> {
protected:
    const std::filesystem::path packaged = Assets::PackagedFolder();
    const BeltShapes belts = BeltShapes::Read(packaged / "data/belts.json");
    const std::vector<Recipe> plans = PlanLevels(belts, LEVEL_SEED);
};

TEST_P(ModelAgainstGameTest, AcceptTheSameTapsAtEveryRestAndEndAlike) {
    Dice dice(static_cast<uint32_t>(GetParam()), 1);
    for (int board = 0; board < BOARDS_PER_KIND; ++board) {
        const NamedLevel named = RandomBoard(plans, GetParam(), dice);
        const TemporaryFolder assets;
        assets.Write("levels/" + named.name.Address() + ".json", FormatLevelFile(named.level));
        const auto seed = static_cast<uint32_t>(dice.Below(1000));
        EXPECT_EQ(FindModelDifference(named.name, named.level, seed, {.assets = assets.Path()}), std::nullopt)
            << named.name.Address() << ", seed " << seed << ":\n"
            << FormatLevelFile(named.level);
    }
}

std::vector<Feature> EveryKind() {
    std::vector<Feature> kinds;
    for (const EnumName<Feature>& entry : EnumNames(Feature{})) kinds.push_back(entry.value);
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ModelAgainstGameTest, testing::ValuesIn(EveryKind()),
                         [](const testing::TestParamInfo<Feature>& kind) { return std::string(ToString(kind.param)); });

/// A board that the generator never makes, in the words of a level file.
struct HandMadeBoard {
    const char* name;
    std::vector<std::string_view> rows;
    std::vector<LinkedPair> pairs;
    std::vector<KeyAndLock> locks;
};

/// Each shooter brings its two groups, in the order of the rows. The loop holds as many as its shape was made for, and
/// a lane the rest.
LevelFile LevelOf(const HandMadeBoard& board) {
    constexpr int LOOP_GROUPS = 8;
    std::vector<std::string_view> groups;
    for (const std::string_view row : board.rows) {
        for (const std::string_view word : LevelNotation::Words(row)) {
            const std::optional<LevelElement> element = LevelNotation::ParseElement(word);
            if (!element) continue;
            std::vector<Configs::COLOR> colors = element->queue;
            if (element->IsShooter()) colors.insert(colors.begin(), element->color);
            for (const Configs::COLOR color : colors) groups.insert(groups.end(), 2, LevelNotation::Format(color));
        }
    }
    const int rows = static_cast<int>(groups.size()) * Configs::MAX_BLOCK_ROW_IN_GROUP;
    const int onLoop = std::min(rows, LOOP_GROUPS * Configs::MAX_BLOCK_ROW_IN_GROUP);
    LevelFile level = ParseLevelFile(
        fmt::format(R"({{"belt": "button", "board": ["{}"], "mainRows": {}, "laneRows": [{}], "groups": ["{}"]}})",
                    fmt::join(board.rows, "\", \""), onLoop, rows > onLoop ? std::to_string(rows - onLoop) : "",
                    fmt::join(groups, " ")),
        board.name);
    level.pairs = board.pairs;
    level.locks = board.locks;
    CheckLevel(level, board.name);
    return level;
}

class HandMadeBoardTest : public testing::TestWithParam<HandMadeBoard> {};

TEST_P(HandMadeBoardTest, AcceptsTheSameTapsAndShowsTheSameShootersAwakeAsTheModel) {
    constexpr int GAMES = 4;
    const LevelName name{2};
    const LevelFile level = LevelOf(GetParam());
    const TemporaryFolder assets;
    assets.Write("levels/" + name.Address() + ".json", FormatLevelFile(level));
    for (uint32_t seed = 0; seed < GAMES; ++seed) {
        EXPECT_EQ(FindModelDifference(name, level, seed, {.assets = assets.Path()}), std::nullopt) << "seed " << seed;
    }
}

const HandMadeBoard HAND_MADE_BOARDS[] = {
    {"hidden_in_the_front_row", {"Re:hidden Ye:hidden Gr", "Ye Re:hidden Gr:hidden"}},
    {"hidden_pair_in_the_front_row", {"Re:hidden Ye:hidden", "Ye Re:hidden"}, {{{0, 0}, {0, 1}}}},
    {"hidden_pair_behind", {"Re Ye ##", "Gr:hidden Re:hidden Ye", "Gr .. .."}, {{{1, 0}, {1, 1}}}},
    {"ice_pair", {"Re Ye:ice=50 Gr:ice=250", "Gr Ye Re"}, {{{0, 1}, {0, 2}}}},
    {"zip_pair", {"Re:zip=open Ye:zip=open Gr", "Gr:zip=shut Ye Re"}, {{{0, 0}, {0, 1}}}},
    {"chain_and_rainbow_pairs",
     {"Re Ye:chain=Gr Gr:rainbow", "Gr Ye Re:rainbow"},
     {{{0, 0}, {0, 1}}, {{0, 2}, {1, 2}}}},
    {"locks_on_obstacles",
     {"Re:rainbow Ye:zip=shut Gr", "Ye:ice=100 Re:hidden Gr:chain=Ye"},
     {},
     {{{0, 0}, {1, 0}, Configs::COLOR::WHITE}, {{0, 2}, {1, 1}, Configs::COLOR::SKY_BLUE}}},
    {"tunnels_into_obstacles", {"Re:zip=open Ye:ice=50", "up:Gr,Re Ye:hidden", "## up:Gr"}},
    {"obstacles_as_keys_and_under_locks",
     {"Re:zip=open Ye:ice=50 Gr:hidden Pu:chain=Re", "Ye Gr:zip=shut Re:chain=Ye Pu:rainbow"},
     {},
     {{{0, 0}, {1, 0}, Configs::COLOR::WHITE},
      {{0, 1}, {1, 1}, Configs::COLOR::SKY_BLUE},
      {{0, 2}, {1, 2}, Configs::COLOR::ORANGE},
      {{0, 3}, {1, 3}, Configs::COLOR::PINK}}},
};

INSTANTIATE_TEST_SUITE_P(Boards, HandMadeBoardTest, testing::ValuesIn(HAND_MADE_BOARDS),
                         [](const testing::TestParamInfo<HandMadeBoard>& board) { return board.param.name; });

// The level check and the editor let a kind that takes ties into a pair and into a key and lock, so the game must have
// been seen to play it there.
TEST(HandMadeBoardsTest, PlayEveryKindThatTakesTiesInAPairAsAKeyAndUnderALock) {
    std::map<std::string_view, std::set<std::string_view>> played;
    for (const HandMadeBoard& board : HAND_MADE_BOARDS) {
        const LevelFile level = LevelOf(board);
        const auto note = [&level, &played](Cell cell, std::string_view role) {
            played[ToString(level.At(cell)->kind)].insert(role);
        };
        for (const LinkedPair& pair : level.pairs) {
            note(pair.first, "in a pair");
            note(pair.second, "in a pair");
        }
        for (const KeyAndLock& lock : level.locks) {
            note(lock.key, "as a key");
            note(lock.lock, "under a lock");
        }
    }
    for (const ElementKindRow& row : ElementKinds()) {
        if (!row.takesTies) continue;
        for (const std::string_view role : {"in a pair", "as a key", "under a lock"}) {
            EXPECT_TRUE(played[row.name].contains(role))
                << row.name << " takes ties, but no board of HAND_MADE_BOARDS plays it " << role;
        }
    }
}

}  // namespace
}  // namespace tindrel
