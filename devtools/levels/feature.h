#pragma once

#include <optional>
#include <vector>

#include "data/level_file.h"

namespace tindrel {

/// The kinds of thing that a level can hold beside plain shooters and walls, in the order that a player meets them.
/// One that is a kind of element bears the kind's name. Each is taught by a lesson (lessons.cpp) before levels use it.
enum class Feature { HIDDEN, TUNNEL, ICE, PAIR, HIDDEN_ROWS, LOCK, BOX, ZIP, CHAIN, RAINBOW };
std::span<const EnumName<Feature>> EnumNames(Feature);

/// The feature of a level that holds an element of the kind; none for plain shooters and walls.
std::optional<Feature> FeatureOf(ElementKind kind);

/// The features that the level holds, in that order.
std::vector<Feature> FeaturesOf(const LevelFile& level);

}  // namespace tindrel
