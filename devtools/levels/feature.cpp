/*
 * Works out which features a level holds and gives each its name. `FeaturesOf` walks the name
 * table and asks `Holds` about every entry, so the table's order becomes the order of the result.
 * The generator compares that list directly with the sorted features of a recipe, and a change of
 * order would make matching levels fail.
 */
#include "levels/feature.h"

#include <algorithm>

namespace tindrel {
namespace {

// Pairs, hidden rows and locks are no element kinds, so they are read from the level's own lists.
// The others need one element that `FeatureOf` maps to them.
bool Holds(const LevelFile& level, Feature feature) {
    switch (feature) {
        case Feature::PAIR: return !level.pairs.empty();
        case Feature::HIDDEN_ROWS: return std::ranges::any_of(level.groups, &BulletData::IsHidden);
        case Feature::LOCK: return !level.locks.empty();
        case Feature::HIDDEN:
        case Feature::TUNNEL:
        case Feature::ICE:
        case Feature::BOX:
        case Feature::ZIP:
        case Feature::CHAIN:
        case Feature::RAINBOW:
            return std::ranges::any_of(
                level.elements, [feature](const LevelElement& element) { return FeatureOf(element.kind) == feature; });
    }
    return false;
}

using enum Feature;

/// In the order of `Feature`, which `FeaturesOf` keeps.
constexpr EnumName<Feature> NAMES[] = {
    {HIDDEN, "hidden"}, {TUNNEL, "tunnel"}, {ICE, "ice"}, {PAIR, "pair"},   {HIDDEN_ROWS, "hidden_rows"},
    {LOCK, "lock"},     {BOX, "box"},       {ZIP, "zip"}, {CHAIN, "chain"}, {RAINBOW, "rainbow"},
};

static_assert(IsInEnumOrder(NAMES, &EnumName<Feature>::value),
              "a feature's name stands at the place of its enumerator");

/// Whether the value is an enumerator. The switch names them all, so that the compiler stops at a new one here.
constexpr bool IsFeature(Feature feature) {
    switch (feature) {
        case HIDDEN:
        case TUNNEL:
        case ICE:
        case PAIR:
        case HIDDEN_ROWS:
        case LOCK:
        case BOX:
        case ZIP:
        case CHAIN:
        case RAINBOW: return true;
    }
    return false;
}
// There are ten names, for the values 0 to 9. An eleventh enumerator that gets a case above but no
// name makes `IsFeature` true for 10, and the build stops.
static_assert(!IsFeature(static_cast<Feature>(std::size(NAMES))), "every feature has a name");

}  // namespace

// The argument only picks the overload by its type; its value is ignored.
std::span<const EnumName<Feature>> EnumNames(Feature) {
    return NAMES;
}

std::optional<Feature> FeatureOf(ElementKind kind) {
    switch (kind) {
        case ElementKind::NORMAL:
        case ElementKind::WALL: return std::nullopt;
        case ElementKind::TUNNEL: return Feature::TUNNEL;
        case ElementKind::HIDDEN: return Feature::HIDDEN;
        case ElementKind::ICE: return Feature::ICE;
        case ElementKind::BOX: return Feature::BOX;
        case ElementKind::CHAIN: return Feature::CHAIN;
        case ElementKind::ZIP: return Feature::ZIP;
        case ElementKind::RAINBOW: return Feature::RAINBOW;
    }
    return std::nullopt;
}

std::vector<Feature> FeaturesOf(const LevelFile& level) {
    std::vector<Feature> features;
    for (const EnumName<Feature>& entry : EnumNames(Feature{})) {
        if (Holds(level, entry.value)) features.push_back(entry.value);
    }
    return features;
}

}  // namespace tindrel
