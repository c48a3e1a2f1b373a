#pragma once

#include <vector>

#include "data/level_file.h"
#include "drive/session.h"

namespace tindrel {

class LevelController;

/// The heaviest level, played by a player who keeps the deck full: 36 shooters, the longest loop and two lanes.
class Firefight {
public:
    static constexpr int LEVEL = 592;

    /// How long a fight is measured for.
    static constexpr int FRAMES = 600;

    /// Launches the game, which has then run its first frame.
    Firefight();

    Session& Game() { return _session; }
    static LevelController& Level();
    static bool IsFiring();

    /// Starts the level afresh, and runs until its first shots are fired.
    void Begin();

    /// One frame of play.
    void Step();

private:
    void TapNext();

    Session _session;
    std::vector<Cell> _tapsLeft;
    int _framesSinceTap = 0;
};

}  // namespace tindrel
