#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "foundation/configs.h"
#include "support/game_fixture.h"

namespace tindrel {

/// Seven shooters on a level without a tutorial. Sky blue is on the belt and stands behind red, so whoever is sent
/// from the front row waits in the deck.
class HudFixture : public GameFixture {
protected:
    using BOOSTER_TYPE = Configs::BOOSTER_TYPE;

    void Start(std::string_view arrange = {}, int level = 50) {
        assets.Write(fmt::format("levels/Level{:02}.json", level), R"({"belt": "ring", "slots": 4,
            "board": ["Re Gr Ye Pu Or", "Sk Sk ## ## ##"], "mainRows": 40, "laneRows": [50, 50],
            "groups": ["Sk Sk Sk Sk", "Re Gr Re Gr Ye", "Ye Pu Or Pu Or"],
            "solution": [[0,0], [1,0], [1,1], [0,1], [0,2], [0,3], [0,4]]})");
        Run(fmt::format("set UnlockLevel {}\n {}\n launch\n until playing", level, arrange));
    }

    void Press(BOOSTER_TYPE type) { Game().Press(fmt::format("BtnBooster.OnClickBooster#{}", static_cast<int>(type))); }
    std::string Stock(BOOSTER_TYPE type) { return Get(fmt::format("BOOSTER_{}_COUNT", ToString(type))); }

    std::vector<std::string> Popups() { return State()["popups"]; }
};

}  // namespace tindrel
