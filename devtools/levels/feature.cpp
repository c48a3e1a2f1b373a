#include "levels/feature.h"

#include <algorithm>

namespace tindrel {
namespace {

bool Holds(const LevelFile& level, Feature feature) {
    const auto has = [&level](ElementKind kind) {
        return std::ranges::count(level.elements, kind, &LevelElement::kind) > 0;
    };
    switch (feature) {
        case Feature::PAIR: return !level.pairs.empty();
        case Feature::HIDDEN_ROWS: return std::ranges::any_of(level.groups, &BulletData::IsHidden);
        case Feature::LOCK: return !level.locks.empty();
        default: {
            // The others are kinds of element, and have the kind's name.
            const std::optional<ElementKind> kind = ParseEnum<ElementKind>(ToString(feature));
            return kind && has(*kind);
        }
    }
}

}  // namespace

std::span<const EnumName<Feature>> EnumNames(Feature) {
    using enum Feature;
    static constexpr EnumName<Feature> NAMES[] = {
        {HIDDEN, "hidden"}, {TUNNEL, "tunnel"}, {ICE, "ice"}, {PAIR, "pair"},   {HIDDEN_ROWS, "hidden_rows"},
        {LOCK, "lock"},     {BOX, "box"},       {ZIP, "zip"}, {CHAIN, "chain"}, {RAINBOW, "rainbow"},
    };
    return NAMES;
}

std::vector<Feature> FeaturesOf(const LevelFile& level) {
    std::vector<Feature> features;
    for (const EnumName<Feature>& entry : EnumNames(Feature{})) {
        if (Holds(level, entry.value)) features.push_back(entry.value);
    }
    return features;
}

}  // namespace tindrel
