/*
 * Turns a recipe into a finished level, and into an easier variant where there is one. A lesson is
 * returned as it stands; for other numbers one `LevelMaker` tries board after board until one
 * passes the checks and its belt can be tuned. The dice and the disorder carry over from attempt
 * to attempt, so a failed attempt still moves the search on.
 */
#include "levels/generator.h"

#include <fmt/format.h>

#include "data/level_variants.h"
#include "levels/belt_tuner.h"
#include "levels/dice.h"
#include "levels/lessons.h"
#include "levels/obstacles.h"
#include "levels/players.h"

namespace tindrel {
namespace {

using Configs::TYPE_LEVEL;

constexpr int MAX_ATTEMPTS = 3000;
constexpr int FIRST_LOOK_GAMES = 200;
constexpr int MAX_DISORDER = 100;
constexpr int DISORDER_STEP = 8;
/// In thousandths. The belt is not tuned for a board that is this much easier than wanted while disorder can be added.
constexpr int FAR_TOO_EASY = 400;

class LevelMaker {
public:
    // Keeps a reference to the recipe, which must outlive the maker. The level number picks the
    // stream of the dice, so levels of one seed draw unrelated numbers.
    LevelMaker(const Recipe& recipe, uint32_t seed) : _recipe(recipe), _dice(seed, recipe.number) {}

    /// The level and its variant, or none.
    std::vector<NamedLevel> Attempt() {
        std::optional<Draft> draft = LayOutBoard(_recipe, _disorder, _dice);
        if (!draft) return {};
        AddObstacles(*draft, _recipe, _dice);
        LevelFile& level = draft->level;
        if (_recipe.Wants(Feature::HIDDEN_ROWS)) HideGroups(level, _dice);
        // The lists must be equal, so a board with a feature too many fails just like one that
        // lacks a feature.
        if (FeaturesOf(level) != _recipe.features || !IsPromising(level)) return {};

        // Copied before tuning, so that both versions are tuned from the same board and belt. If
        // the variant then fails, the tuned level is dropped with it.
        LevelFile variant = level;
        if (!TuneBelt(level, _recipe.challenge, _dice)) return {};
        if (!HasEasyVariant(_recipe.number)) return {{{_recipe.number}, level}};

        variant.difficulty = TYPE_LEVEL::HARD;
        if (!TuneBelt(variant, EASY_CHALLENGE, _dice)) return {};
        return {{{_recipe.number}, level}, {LevelName::EasyVariant(_recipe.number), variant}};
    }

private:
    /// Tuning mostly makes a level harder, so a board should start somewhat easier than wanted. One that does not
    /// steers the disorder of the next.
    bool IsPromising(const LevelFile& level) {
        if (!WinsWith(LevelModel(level, Feed::CAUTIOUS), level.solution)) return false;
        const Odds odds = MeasureOdds(LevelModel(level), Player::RANDOM, FIRST_LOOK_GAMES);
        // With a variant, the board has to start easy enough for the easier band, 180 to 235.
        const Band wanted = (HasEasyVariant(_recipe.number) ? EASY_CHALLENGE : _recipe.challenge).random;
        if (odds.won < wanted.min && _disorder > 0) {
            _disorder = std::max(_disorder - DISORDER_STEP, 0);
            return false;
        }
        // For that band the limit is 635: a board won 700 times in a thousand raises the disorder
        // from 75 to 83. At 100 such a board is no longer turned down here, and tuning may still
        // try it.
        if (odds.won > wanted.max + FAR_TOO_EASY && _disorder < MAX_DISORDER) {
            _disorder = std::min(_disorder + DISORDER_STEP, MAX_DISORDER);
            return false;
        }
        return odds.stuck <= MAX_STUCK;
    }

    const Recipe& _recipe;
    Dice _dice;
    int _disorder = MAX_DISORDER * 3 / 4;
};

}  // namespace

LevelName LevelName::EasyVariant(int number) {
    return {number, fmt::format("_{}", EASY_SUFFIX)};
}

std::string LevelName::Address() const {
    return LevelAddress(number) + suffix;
}

std::vector<NamedLevel> GenerateLevel(const Recipe& recipe, uint32_t seed) {
    const LevelName name{recipe.number};
    // Must come first: a lesson's recipe has no outline, which the maker and the error below rely
    // on.
    if (const std::optional<LevelFile> lesson = LessonLevel(recipe.number)) return {{name, *lesson}};

    LevelMaker maker(recipe, seed);
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        std::vector<NamedLevel> levels = maker.Attempt();
        if (!levels.empty()) return levels;
    }
    throw DataError(name.Address(), fmt::format("nothing on the outline \"{}\" met the recipe", recipe.outline->name));
}

// Lists the numbers by `HasEasyVariant` alone, while a lesson yields no variant. A lesson must
// therefore not take one of these numbers, the tens from 20 to 100.
std::string FormatLevelGroups() {
    std::vector<int> numbers;
    for (int number = Configs::START_LEVEL; number <= Configs::TOTAL_LEVEL; ++number) {
        if (HasEasyVariant(number)) numbers.push_back(number);
    }
    return fmt::format("{{\n  \"groups\": [\n    {{\"suffix\": \"{}\", \"levels\": [{}]}}\n  ]\n}}\n", EASY_SUFFIX,
                       fmt::join(numbers, ", "));
}

}  // namespace tindrel
