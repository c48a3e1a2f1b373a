#pragma once

#include <fmt/format.h>

#include "support/game_fixture.h"

namespace tindrel {

/// A returning player with 100 coins, on a level without a tutorial, whom a launch takes to the home screen.
class HomeFixture : public GameFixture {
protected:
    /// The store's lines of `arrange` hold over the fixture's own.
    void LaunchHome(std::string_view arrange = {}) {
        Run("set SessionCount 3\n set Coin 100\n set CurrentLevel 8\n set UnlockLevel 8\n"
            "remote direct_to_gameplay_min_level 0");
        Run(arrange);
        Relaunch();
    }

    void Relaunch() { Run("launch\n until home"); }
    void Play() { Run("press HomeUI.OnPlayClick\n until playing"); }
};

}  // namespace tindrel
