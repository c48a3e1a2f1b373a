// The level tool judges levels by a model that restates the game's rules: how each obstacle opens, and when a shooter
// has a way out. Here both play the same random boards, tap by tap, and must agree on every tap they take.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tindrel
