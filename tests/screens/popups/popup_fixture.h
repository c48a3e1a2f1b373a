#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "foundation/lives_manager.h"
#include "foundation/user_data.h"
#include "screens/framework/ui_manager.h"
#include "support/game_fixture.h"

namespace tindrel {

/// A player whom a launch takes straight into a level.
class PopupFixture : public GameFixture {
protected:
    /// Neither has a tutorial. Bad play loses the hard one.
    static constexpr int EASY_LEVEL = 5;
    static constexpr int HARD_LEVEL = 20;

    /// With no coins and three lives, unless `arrange` says otherwise.
    void Start(int level, std::string_view arrange = {}) {
        Run(fmt::format("set CurrentLevel {0}\n set UnlockLevel {0}\n set Coin 0\n set userLives 3", level));
        Run(arrange);
        Run("launch\n until playing");
    }

    static UIManager& Manager() { return *UIManager::Instance(); }

    static std::vector<std::string> Open() {
        std::vector<std::string> names;
        for (const auto& open : Manager().OpenPopups()) names.push_back(open.first);
        return names;
    }

    int Sent(std::string_view event) { return static_cast<int>(Events(event).size()); }

    /// For each event of that name, the values of those parameters with a slash between them.
    std::vector<std::string> Reports(std::string_view event, std::initializer_list<const char*> keys) {
        std::vector<std::string> reports;
        for (const Record& record : Events(event)) {
            const auto params = record.ToJson().at("params");
            std::string& report = reports.emplace_back();
            for (const char* key : keys) {
                const auto& value = params.at(key);
                report += (report.empty() ? "" : "/") + (value.is_string() ? value.get<std::string>() : value.dump());
            }
        }
        return reports;
    }

    std::vector<std::string> CoinReports(std::string_view event) {
        return Reports(event, {"resource_amount", "placement", "placement_detail", "reason"});
    }
    std::vector<std::string> LevelEnds() { return Reports("level_end", {"mode", "result", "lose_by", "revive_used"}); }

    std::vector<std::string> AdsShown() {
        std::vector<std::string> placements;
        for (const auto& show : Services().ads.shows) placements.push_back(show.placement);
        return placements;
    }

    /// A finger on each button, all lifted in one frame.
    void PressTogether(std::initializer_list<std::string_view> buttons);

    /// A quick tap on the button while its popup still pops in, as soon as the button has nearly come to rest. False
    /// if the popup takes clicks before that.
    [[nodiscard]] bool PressWhilePoppingIn(std::string_view button, const Popup& popup);
};

}  // namespace tindrel
