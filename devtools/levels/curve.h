#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/belt_shape.h"
#include "levels/feature.h"
#include "levels/outlines.h"

namespace tindrel {

/// A range of win rates in thousandths, both ends included.
struct Band {
    /// How far the rate lies outside.
    int Miss(int rate) const { return std::max({min - rate, rate - max, 0}); }

    int min = 0;
    int max = 1000;
};

/// How often each model player should win a level.
struct Challenge {
    Band random;
    Band greedy;
};

/// What one level is to be. The generator finds a level that fits.
struct Recipe {
    bool Wants(Feature feature) const;

    int number = 0;
    Configs::TYPE_LEVEL difficulty = Configs::TYPE_LEVEL::NORMAL;
    Challenge challenge;
    const Outline* outline = nullptr;
    /// Shooters that wait in tunnels.
    int queued = 0;
    std::vector<Configs::COLOR> palette;
    std::vector<Feature> features;
    const BeltShape* belt = nullptr;
    int lanes = 0;
};

/// A recipe for every level, from level 1. That of a lesson holds only its number. The recipes point into `belts`.
/// Throws a `std::logic_error` when a feature has no lesson.
std::vector<Recipe> PlanLevels(const BeltShapes& belts, uint32_t seed);

/// Whether the level has an easier variant, which has this suffix and challenge.
bool HasEasyVariant(int number);
inline constexpr char EASY_SUFFIX[] = "easy";
inline constexpr Challenge EASY_CHALLENGE{.random = {180, 235}, .greedy = {750, 1000}};

}  // namespace tindrel
