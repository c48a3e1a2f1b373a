#pragma once

#include <optional>
#include <string>

namespace tindrel {

/// An asset that the game cannot be played without, and why it cannot be used: "is missing".
struct UnusableAsset {
    std::string name;
    std::string reason;
};

/// The first of the assets that no level can be played without which cannot be used: the game's typeface, the shapes
/// of the belts, and the file of each of the game's levels. Each is read as the game reads it, and what is wrong is
/// logged with the asset's name. It needs the assets of a game, and no game running.
///
/// Only what is in the files is checked, not whether a level can be won: a level whose file reads but is refused is
/// skipped when it is reached, as the game skips any level that cannot be built.
std::optional<UnusableAsset> FindUnusableRequiredAsset();

}  // namespace tindrel
