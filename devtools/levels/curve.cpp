#include "levels/curve.h"

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "levels/dice.h"
#include "levels/lessons.h"
#include "levels/palette.h"

namespace tindrel {
namespace {

using Configs::TYPE_LEVEL;

/// A point of a curve over the level number. The curve runs straight from point to point.
struct Knot {
    int level;
    int value;
};

constexpr Knot SHOOTERS[] = {{1, 4},   {2, 5},   {3, 6},    {4, 7},    {5, 8},    {10, 13},
                             {20, 17}, {50, 22}, {100, 25}, {200, 29}, {400, 33}, {600, 36}};
constexpr Knot COLORS[] = {{1, 2},  {2, 3},   {6, 4},   {10, 5},   {50, 5},   {51, 6},
                           {70, 7}, {110, 8}, {180, 9}, {300, 10}, {450, 11}, {600, 11}};
constexpr Knot FEATURES[] = {{1, 1}, {32, 2}, {80, 3}, {180, 4}, {600, 4}};
/// The random player's wins on a normal level, in thousandths.
constexpr Knot NORMAL_WINS[] = {{1, 850}, {10, 850}, {50, 680}, {100, 530}, {200, 350}, {600, 320}};
constexpr Knot HARD_WINS[] = {{1, 210}, {15, 210}, {200, 120}, {600, 95}};

/// Over each run of five, a level is small and easy after the hard one and builds up to the next. By `number % 5`.
constexpr int SIZE_RHYTHM[] = {3, -3, -1, 0, 1};
constexpr int WINS_RHYTHM[] = {0, 50, 20, -20, -50};
/// Nearly every strict palette of five holds white and sky blue. Those of four give pink, aqua and green their turn.
constexpr int STRICT_COLORS[] = {MAX_DISTINCT_COLORS, 4, 4, 5, 5};
constexpr int RHYTHM = 5;

constexpr int LAST_GENTLE_LEVEL = 9;
constexpr int FIRST_HARD_LEVEL = 15;
constexpr int LAST_STRICT_PALETTE = 50;
constexpr int FIRST_CUNNING_LEVEL = 100;
constexpr int LAST_EASY_VARIANT = 100;
constexpr int MAX_COLORS = 12;
constexpr int BAND_HALF_WIDTH = 25;

/// A board with no tunnel holds no more than this.
constexpr int MAX_STANDING = 36;
/// For this many levels after its lesson a feature is in every level.
constexpr int PRACTICE_LEVELS = 2;
constexpr int OUTLINE_REST = 8;
constexpr int BELT_REST = 4;
constexpr size_t PALETTE_REST = 3;
/// A larger loop shows more colours at once, which makes a level easier.
constexpr int SMALL_LOOP = 80;
constexpr int MIN_NORMAL_LOOP = 90;
constexpr int MAX_HARD_LOOP = 90;
/// With more of a level's rows than this on the loop, it could hardly be lost.
constexpr int MAX_LOOP_PERCENT = 35;
constexpr int ONE_LANE_PERCENT = 25;

int At(std::span<const Knot> curve, int level) {
    const auto after =
        std::ranges::find_if(curve.subspan(1), [level](const Knot& knot) { return knot.level >= level; });
    const Knot& before = *(after - 1);
    return before.value + (after->value - before.value) * (level - before.level) / (after->level - before.level);
}

TYPE_LEVEL DifficultyOf(int number) {
    if (number < FIRST_HARD_LEVEL || number % RHYTHM != 0) return TYPE_LEVEL::NORMAL;
    return number % (2 * RHYTHM) == 0 ? TYPE_LEVEL::SUPPER_HARD : TYPE_LEVEL::HARD;
}

Band Around(int rate) {
    return {rate - BAND_HALF_WIDTH, rate + BAND_HALF_WIDTH};
}

/// Watching the belt is nearly always enough for a normal level and often for a hard one; the hardest take planning.
Challenge ChallengeOf(int number) {
    if (number <= LAST_GENTLE_LEVEL) return {.random = {950, 1000}, .greedy = {1000, 1000}};
    switch (DifficultyOf(number)) {
        case TYPE_LEVEL::NORMAL: return {Around(At(NORMAL_WINS, number) + WINS_RHYTHM[number % RHYTHM]), {900, 1000}};
        case TYPE_LEVEL::HARD: return {Around(At(HARD_WINS, number)), {500, 1000}};
        case TYPE_LEVEL::SUPPER_HARD: break;
    }
    if (number < FIRST_CUNNING_LEVEL) return {.random = {10, 32}, .greedy = {350, 1000}};
    return {.random = {4, 35}, .greedy = {60, 260}};
}

/// Plans the levels in order, remembering what it used last so that neighbours differ and every feature returns.
class Planner {
public:
    Planner(const BeltShapes& belts, uint32_t seed) : _belts(belts), _dice(seed) {}

    Recipe Next() {
        Recipe recipe{.number = ++_number};
        if (const std::optional<LevelFile> lesson = LessonLevel(_number)) {
            Remember(*lesson);
            return recipe;
        }

        if (const std::optional<LevelFile> coming = LessonLevel(_number + 1)) _beltUsed[coming->belt] = _number;
        recipe.difficulty = DifficultyOf(_number);
        recipe.challenge = ChallengeOf(_number);
        const int shooters =
            At(SHOOTERS, _number) + (_number > LAST_GENTLE_LEVEL + 1 ? SIZE_RHYTHM[_number % RHYTHM] : 0);
        recipe.features = ChooseFeatures(recipe.difficulty, shooters > MAX_STANDING);
        if (recipe.Wants(Feature::TUNNEL)) recipe.queued = _dice.Between(shooters / 7, shooters / 4) + 1;
        recipe.outline = ChooseOutline(shooters - recipe.queued * 2 / 3);
        recipe.palette = ChooseColors(recipe.difficulty);
        ChooseBelt(recipe);
        return recipe;
    }

    /// Throws a `std::logic_error` for a feature that no lesson has taught so far, which no level could then hold.
    void CheckEveryFeatureIsTaught() const {
        for (const EnumName<Feature>& entry : EnumNames(Feature{})) {
            if (_featureUsed.contains(entry.value)) continue;
            throw std::logic_error(fmt::format(
                "the feature {} has no lesson: add a level that teaches it to Lessons() in devtools/levels/lessons.cpp",
                entry.name));
        }
    }

private:
    void Remember(const LevelFile& lesson) {
        _beltUsed[lesson.belt] = _number;
        RememberColors(lesson.ShooterColors());
        for (const Feature feature : FeaturesOf(lesson)) {
            _featureUsed[feature] = _number;
            _newest = feature;
            _practiceEnd = _number + PRACTICE_LEVELS;
        }
    }

    std::vector<Feature> ChooseFeatures(TYPE_LEVEL difficulty, bool needsTunnel) {
        std::vector<std::pair<int, Feature>> byNeed;
        for (const auto& [feature, lastUse] : _featureUsed) {
            const bool isDue =
                (feature == _newest && _number <= _practiceEnd) || (feature == Feature::TUNNEL && needsTunnel);
            byNeed.emplace_back(isDue ? 0 : lastUse + _dice.Below(RHYTHM), feature);
        }
        std::ranges::sort(byNeed);

        const int most = At(FEATURES, _number);
        const bool isBreather = _number > _practiceEnd && _number % RHYTHM == 1;
        const int fewest = isBreather ? most / 4 : (most + 1) / 2;
        const size_t count = difficulty == TYPE_LEVEL::NORMAL ? _dice.Between(fewest, most) : most;
        std::vector<Feature> features;
        for (size_t index = 0; index < std::min(count, byNeed.size()); ++index) {
            features.push_back(byNeed[index].second);
            _featureUsed[features.back()] = _number;
        }
        std::ranges::sort(features);
        return features;
    }

    bool IsRested(const std::map<std::string, int>& lastUse, std::string_view name, int rest) const {
        const auto found = lastUse.find(std::string(name));
        return found == lastUse.end() || found->second + rest < _number;
    }

    const Outline* ChooseOutline(int shooters) {
        const int leeway = shooters / 10;
        std::vector<const Outline*> fitting;
        for (int tolerance = leeway; fitting.empty(); ++tolerance) {
            for (const Outline& outline : Outlines()) {
                const bool fits = std::abs(outline.Shooters() - shooters) <= tolerance;
                if (fits && IsRested(_outlineUsed, outline.name, OUTLINE_REST)) fitting.push_back(&outline);
            }
        }
        const Outline* outline = _dice.Pick(fitting);
        _outlineUsed[std::string(outline->name)] = _number;
        return outline;
    }

    std::vector<Configs::COLOR> ChooseColors(TYPE_LEVEL difficulty) {
        const bool isStrict = _number <= LAST_STRICT_PALETTE;
        const int wanted = At(COLORS, _number) + (difficulty == TYPE_LEVEL::NORMAL ? 0 : 1);
        const int most = isStrict ? STRICT_COLORS[_number % RHYTHM] : MAX_COLORS;

        std::vector<Configs::COLOR> recent;
        for (const auto& earlier : _palettes) recent.insert(recent.end(), earlier.begin(), earlier.end());
        std::vector<Configs::COLOR> palette;
        do {
            palette = ChoosePalette(std::min(wanted, most), isStrict, recent, _dice);
        } while (std::ranges::is_permutation(palette, _palettes.back()));
        RememberColors(palette);
        return palette;
    }

    void RememberColors(std::vector<Configs::COLOR> colors) {
        std::ranges::sort(colors);
        colors.erase(std::unique(colors.begin(), colors.end()), colors.end());
        _palettes.pop_front();
        _palettes.push_back(std::move(colors));
    }

    bool Suits(const BeltShape& shape, TYPE_LEVEL difficulty, int rows) const {
        if (_number <= LAST_GENTLE_LEVEL) return shape.mainRows < rows;
        if (difficulty != TYPE_LEVEL::NORMAL) return shape.mainRows <= MAX_HARD_LOOP;
        const int largest = std::max(rows * MAX_LOOP_PERCENT / 100, SMALL_LOOP);
        return shape.mainRows <= largest &&
               shape.mainRows >= std::min(largest - Configs::MAX_BLOCK_ROW_IN_GROUP, MIN_NORMAL_LOOP);
    }

    /// A level whose rows exactly fill a loop has no lane; any other needs a loop with rows to spare.
    void ChooseBelt(Recipe& recipe) {
        const int rows = recipe.outline->Shooters() * LevelFile::ROWS_PER_SHOOTER;
        std::vector<const BeltShape*> exact;
        std::vector<const BeltShape*> smaller;
        for (int rest = BELT_REST; rest > 0 && exact.empty() && smaller.empty(); --rest) {
            for (const BeltShape& shape : _belts.shapes) {
                if (!IsRested(_beltUsed, shape.name, rest)) continue;
                if (shape.mainRows == rows) exact.push_back(&shape);
                if (Suits(shape, recipe.difficulty, rows)) smaller.push_back(&shape);
            }
        }
        if (exact.empty() && smaller.empty())
            throw DataError("belts.json", "has no shape for level " + std::to_string(_number));

        recipe.belt = _dice.Pick(exact.empty() ? smaller : exact);
        _beltUsed[recipe.belt->name] = _number;
        if (!exact.empty()) return;
        const bool isShort = rows - recipe.belt->mainRows < recipe.belt->mainRows;
        recipe.lanes = std::min<int>(isShort || _dice.Chance(ONE_LANE_PERCENT) ? 1 : 2, recipe.belt->lanes.size());
    }

    const BeltShapes& _belts;
    Dice _dice;
    int _number = 0;
    /// The level in which each was last used. Only features that have been taught are listed.
    std::map<Feature, int> _featureUsed;
    std::map<std::string, int> _outlineUsed;
    std::map<std::string, int> _beltUsed;
    std::deque<std::vector<Configs::COLOR>> _palettes{PALETTE_REST};
    Feature _newest = Feature::HIDDEN;
    int _practiceEnd = 0;
};

}  // namespace

bool Recipe::Wants(Feature feature) const {
    return std::ranges::count(features, feature) > 0;
}

std::vector<Recipe> PlanLevels(const BeltShapes& belts, uint32_t seed) {
    Planner planner(belts, seed);
    std::vector<Recipe> recipes;
    while (recipes.size() < Configs::TOTAL_LEVEL) recipes.push_back(planner.Next());
    planner.CheckEveryFeatureIsTaught();
    return recipes;
}

bool HasEasyVariant(int number) {
    return number <= LAST_EASY_VARIANT && DifficultyOf(number) == TYPE_LEVEL::SUPPER_HARD;
}

}  // namespace tindrel
