#include "levels/feature.h"

#include <algorithm>

namespace tindrel {
namespace {

bool Holds(const LevelFile& level, Feature feature) {
    const auto has = [&level](ElementKind kind) {
        return std::ranges::count(level.elements, kind, &LevelElement::kind) > 0;
    };
    switch (feature) {
        case Feature::HIDDEN: return has(ElementKind::HIDDEN);
        case Feature::TUNNEL: return has(ElementKind::TUNNEL);
        case Feature::ICE: return has(ElementKind::ICE);
        case Feature::PAIR: return !level.pairs.empty();
        case Feature::HIDDEN_ROWS: return std::ranges::any_of(level.groups, &BulletData::IsHidden);
        case Feature::LOCK: return !level.locks.empty();
        case Feature::BOX: return has(ElementKind::BOX);
        case Feature::ZIP: return has(ElementKind::ZIP);
        case Feature::CHAIN: return has(ElementKind::CHAIN);
        case Feature::RAINBOW: return has(ElementKind::RAINBOW);
    }
    return false;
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
