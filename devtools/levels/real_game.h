#pragma once

/// A level in the real game, played by taps without a window. Each call runs a game of its own, on fresh data, so any
/// number of threads can call at once.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "levels/generator.h"
#include "levels/level_model.h"

namespace tindrel {

/// What a level is played under.
struct Conditions {
    /// The folder that holds `levels/` and `data/`; empty for the packaged one.
    std::filesystem::path assets;
    int framesPerSecond = 60;
    bool isDoubleSpeed = false;
};

/// Plays the recorded order, through the level's tutorial, and says why the win popup did not show. Nothing when it
/// did.
std::optional<std::string> FindFailure(const LevelName& level, const Conditions& conditions = {});

enum class Pace {
    /// Lets the deck finish shooting after every tap, like the players of the model.
    PATIENT,
    /// Taps again at any moment, also while shooters are in the air.
    HASTY,
};

enum class Ending {
    WON,
    /// The rescue or the lose popup opened.
    LOST,
    /// Free slots but no legal tap.
    STUCK,
    /// A full deck or an empty board, and yet the level does not end. This is a fault in the game.
    HUNG,
};

/// Plays one game of random legal taps, without the tutorial. The same arguments give the same game.
Ending PlayAtRandom(const LevelName& level, Pace pace, uint32_t seed, const Conditions& conditions = {});

/// Plays random taps in the real game and in `LevelModel` at once, patiently, without the tutorial. `file` is the level
/// that the game loads by that name. Whenever the game is at rest, the cells on which it accepts a tap must be the
/// model's legal taps, the shooters that look awake must be those that the model would let go with room in the deck,
/// and once the model is over the game must end as it does. Describes the first difference; nothing when they agreed
/// throughout. The same arguments give the same game.
std::optional<std::string> FindModelDifference(const LevelName& level, const LevelFile& file, uint32_t seed,
                                               const Conditions& conditions = {});

}  // namespace tindrel
