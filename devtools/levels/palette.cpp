#include "levels/palette.h"

#include <algorithm>

#include "levels/dice.h"

namespace tindrel {
namespace {

using Configs::COLOR;
using enum Configs::COLOR;

/// Pairs within 27 of each other in CIELAB, as seen normally or under simulated protanopia or deuteranopia, and the
/// neighbouring hues that small shaded balls blur.
constexpr std::pair<COLOR, COLOR> CONFUSIONS[] = {
    {PINK, AQUA},          {GREEN, ORANGE},  {RED, BROWN},    {GRAY, HOT_PINK}, {GREEN, RED},
    {COBALT_BLUE, PURPLE}, {AQUA, WHITE},    {PINK, WHITE},   {YELLOW, ORANGE}, {GRAY, PINK},
    {HOT_PINK, AQUA},      {PINK, HOT_PINK}, {YELLOW, GREEN}, {GRAY, AQUA},     {RED, ORANGE},
    {SKY_BLUE, PINK},      {GREEN, BROWN},   {RED, HOT_PINK}, {SKY_BLUE, AQUA},
};

constexpr COLOR DULL_COLORS[] = {GRAY, BROWN};
constexpr int DRAWS = 12;
/// What counts against a palette, where a colour costs 1 for each recent level that had it.
constexpr int CONFUSION_COST = 3;
constexpr int DULL_COST = 4;

std::vector<COLOR> Draw(int count, Dice& dice) {
    std::vector<COLOR> colors(Configs::COLOR_COUNT);
    for (int index = 0; index < Configs::COLOR_COUNT; ++index) colors[index] = static_cast<COLOR>(index);
    dice.Shuffle(colors);
    colors.resize(count);
    return colors;
}

int Drawbacks(const std::vector<COLOR>& colors, std::span<const COLOR> recent) {
    std::ptrdiff_t cost = CONFUSION_COST * CountConfusions(colors);
    for (const COLOR color : colors) {
        cost += DULL_COST * std::ranges::count(DULL_COLORS, color) + std::ranges::count(recent, color);
    }
    return static_cast<int>(cost);
}

}  // namespace

int CountConfusions(std::span<const COLOR> colors) {
    const auto has = [colors](COLOR color) { return std::ranges::count(colors, color) > 0; };
    return static_cast<int>(
        std::ranges::count_if(CONFUSIONS, [&has](const auto& pair) { return has(pair.first) && has(pair.second); }));
}

std::vector<COLOR> ChoosePalette(int count, bool isStrict, std::span<const COLOR> recent, Dice& dice) {
    std::vector<std::vector<COLOR>> draws;
    while (draws.size() < DRAWS) {
        std::vector<COLOR> colors = Draw(count, dice);
        if (!isStrict || CountConfusions(colors) == 0) draws.push_back(std::move(colors));
    }
    return std::ranges::min(draws, {}, [recent](const auto& colors) { return Drawbacks(colors, recent); });
}

}  // namespace tindrel
