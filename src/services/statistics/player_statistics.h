#pragma once

#include <string>
#include <string_view>

#include "foundation/reporting.h"
#include "services/statistics/base_statistics.h"

namespace tindrel {

/// Reports what is known of the player: the user properties, all of them when it is created, and the use of popups.
/// Its counters are in the player store.
class PlayerStatistics final : public BaseStatistics<PlayerStatistics> {
public:
    using USER_PROPERTY = tindrel::USER_PROPERTY;

    /// The calendar days after the first on which the game was started.
    static int ActiveDay();
    static void SetActiveDay(int days);

    /// The local time of the latest start.
    static std::string LastActiveDay();
    static void SetLastActiveDay(std::string stamp);

    static int WinStreak();
    static void SetWinStreak(int wins);

    /// The paid impressions of each format.
    static int AdInterCount();
    static void SetAdInterCount(int count);
    static int AdRewardCount();
    static void SetAdRewardCount(int count);

    /// What the first of them paid, in US dollars; empty before it.
    static std::string FirstRevenueInter();
    static void SetFirstRevenueInter(std::string revenue);
    static std::string FirstRevenueReward();
    static void SetFirstRevenueReward(std::string revenue);

    /// Only CURRENT_MODE takes the value; every other property is read from its own source.
    void UpdateUserProperty(USER_PROPERTY property, std::string_view value = "null");

    /// True after a win; false ends the streak.
    void UpdateWinStreak(bool isStreak);

    /// The type is "show" with the button "null", or "click" with the button's name.
    void LogPopupStatus(std::string_view name, std::string_view type, std::string_view button);

private:
    void OnCreate() override;
    static void CheckActiveDay();
};

}  // namespace tindrel
