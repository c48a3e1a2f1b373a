/*
 * Keeps the player's counters in `Store` and sends them to analytics as user properties. For an
 * update, the table gives the analytics key, `ValueOf` reads the present value, and the base class
 * sends it or holds it back. At creation the day counter is brought up to date before the
 * properties go out. The setters change only the store, so whoever calls one must also request an
 * update for analytics to learn of the new value.
 */
#include "services/statistics/player_statistics.h"

#include "engine/core/log.h"
#include "engine/core/store.h"
#include "engine/core/time.h"
#include "foundation/lives_manager.h"
#include "foundation/time_stamp.h"
#include "foundation/user_data.h"
#include "foundation/utils.h"

namespace tindrel {
namespace {

constexpr char ACTIVE_DAY_KEY[] = "Stats_ActiveDay";
constexpr char LAST_ACTIVE_DAY_KEY[] = "Stats_LastActiveDay";
constexpr char WIN_STREAK_KEY[] = "Stats_WinStreak";
constexpr char AD_INTER_COUNT_KEY[] = "Stats_AdInterCount";
constexpr char AD_REWARD_COUNT_KEY[] = "Stats_AdRewardCount";
constexpr char FIRST_REVENUE_INTER_KEY[] = "Stats_FirstRevenueInter";
constexpr char FIRST_REVENUE_REWARD_KEY[] = "Stats_FirstRevenueReward";

struct PropertyKey {
    USER_PROPERTY property;
    std::string_view key;
};

// Both the lookup in `UpdateUserProperty` and the loop in `OnCreate` run over this table. A new
// property needs an entry here and a case in `ValueOf`; without the entry it is not sent.
constexpr PropertyKey USER_PROPERTY_KEYS[] = {
    {USER_PROPERTY::CURRENT_LEVEL, "current_level"},
    {USER_PROPERTY::CURRENT_MODE, "current_mode"},
    {USER_PROPERTY::ACTIVE_DAY, "active_day"},
    {USER_PROPERTY::WIN_STREAK, "win_streak"},
    {USER_PROPERTY::INTER_COUNT, "inter_count"},
    {USER_PROPERTY::REWARD_COUNT, "rewarded_count"},
    {USER_PROPERTY::BALANCE_COIN, "balance_coin"},
    {USER_PROPERTY::BALANCE_HEART, "balance_heart"},
    {USER_PROPERTY::FIRST_REVENUE_INTER, "first_revenue_inter"},
    {USER_PROPERTY::FIRST_REVENUE_REWARD, "first_revenue_reward"},
};

std::string ValueOf(USER_PROPERTY property, std::string_view given) {
    switch (property) {
        case USER_PROPERTY::CURRENT_LEVEL: return std::to_string(UserData::CurrentLevel());
        case USER_PROPERTY::CURRENT_MODE: return std::string(given);
        case USER_PROPERTY::ACTIVE_DAY: return std::to_string(PlayerStatistics::ActiveDay());
        case USER_PROPERTY::WIN_STREAK: return std::to_string(PlayerStatistics::WinStreak());
        case USER_PROPERTY::INTER_COUNT: return std::to_string(PlayerStatistics::AdInterCount());
        case USER_PROPERTY::REWARD_COUNT: return std::to_string(PlayerStatistics::AdRewardCount());
        case USER_PROPERTY::BALANCE_COIN: return std::to_string(UserData::Coin());
        case USER_PROPERTY::BALANCE_HEART: return std::to_string(LivesManager::Lives());
        // The revenues are stored as text and returned unchanged. While one is still empty,
        // `SetUserProperty` ignores it, so analytics gets no such property before the first paid
        // ad.
        case USER_PROPERTY::FIRST_REVENUE_INTER: return PlayerStatistics::FirstRevenueInter();
        case USER_PROPERTY::FIRST_REVENUE_REWARD: return PlayerStatistics::FirstRevenueReward();
    }
    // An empty value is ignored by `SetUserProperty`, so a property without a case sends nothing.
    return {};
}

}  // namespace

int PlayerStatistics::ActiveDay() {
    return Store::Get().GetInt(ACTIVE_DAY_KEY);
}

void PlayerStatistics::SetActiveDay(int days) {
    Store::Get().SetInt(ACTIVE_DAY_KEY, days);
}

std::string PlayerStatistics::LastActiveDay() {
    return Store::Get().GetString(LAST_ACTIVE_DAY_KEY);
}

void PlayerStatistics::SetLastActiveDay(std::string stamp) {
    Store::Get().SetString(LAST_ACTIVE_DAY_KEY, std::move(stamp));
}

int PlayerStatistics::WinStreak() {
    return Store::Get().GetInt(WIN_STREAK_KEY);
}

void PlayerStatistics::SetWinStreak(int wins) {
    Store::Get().SetInt(WIN_STREAK_KEY, wins);
}

int PlayerStatistics::AdInterCount() {
    return Store::Get().GetInt(AD_INTER_COUNT_KEY);
}

void PlayerStatistics::SetAdInterCount(int count) {
    Store::Get().SetInt(AD_INTER_COUNT_KEY, count);
}

int PlayerStatistics::AdRewardCount() {
    return Store::Get().GetInt(AD_REWARD_COUNT_KEY);
}

void PlayerStatistics::SetAdRewardCount(int count) {
    Store::Get().SetInt(AD_REWARD_COUNT_KEY, count);
}

std::string PlayerStatistics::FirstRevenueInter() {
    return Store::Get().GetString(FIRST_REVENUE_INTER_KEY);
}

void PlayerStatistics::SetFirstRevenueInter(std::string revenue) {
    Store::Get().SetString(FIRST_REVENUE_INTER_KEY, std::move(revenue));
}

std::string PlayerStatistics::FirstRevenueReward() {
    return Store::Get().GetString(FIRST_REVENUE_REWARD_KEY);
}

void PlayerStatistics::SetFirstRevenueReward(std::string revenue) {
    Store::Get().SetString(FIRST_REVENUE_REWARD_KEY, std::move(revenue));
}

void PlayerStatistics::UpdateUserProperty(USER_PROPERTY property, std::string_view value) {
    const PropertyKey* found = std::ranges::find(USER_PROPERTY_KEYS, property, &PropertyKey::property);
    if (found == std::end(USER_PROPERTY_KEYS)) return;
    Log::Info("Statistic: Request update user property {}", ToString(property));
    SetUserProperty(found->key, ValueOf(property, value));
}

void PlayerStatistics::UpdateWinStreak(bool isStreak) {
    // The store is written first because the update reads the streak back from it. After 4 wins,
    // another win sends 5 and a loss sends 0.
    SetWinStreak(isStreak ? Utils::SaturatingAdd(WinStreak(), 1) : 0);
    UpdateUserProperty(USER_PROPERTY::WIN_STREAK);
}

void PlayerStatistics::LogPopupStatus(std::string_view name, std::string_view type, std::string_view button) {
    // The views are copied into strings because the event may wait in the pending list after the
    // caller's text is gone.
    LogEvent("popup_status", {{"popup_name", std::string(name)},
                              {"trigger_type", std::string(type)},
                              {"trigger_button", std::string(button)}});
}

void PlayerStatistics::OnCreate() {
    BaseStatistics::OnCreate();
    // Has to run before the loop, or the active day sent below would not yet count today.
    CheckActiveDay();
    // No value is passed here, so CURRENT_MODE goes out as "null" until a later update names a
    // mode.
    for (const PropertyKey& entry : USER_PROPERTY_KEYS) UpdateUserProperty(entry.property);
}

// Called only at creation. A session that runs past midnight therefore counts the new day at the
// next start.
void PlayerStatistics::CheckActiveDay() {
    // Drops the time of day, so dates are compared and not elapsed hours: 23:50 and 00:10 are
    // different days although 20 minutes apart.
    const auto dateOf = [](LocalTime time) { return std::chrono::floor<std::chrono::days>(time); };
    const LocalTime now = Time::ToLocal(Time::Utc());
    // A missing or unreadable stamp is taken as now, so the very first start adds no day.
    const LocalTime last = ParseLocalStamp(LastActiveDay()).value_or(now);
    // Adds one day however long the gap was: after a start on the 3rd, one on the 7th raises the
    // count from 2 to 3. An earlier date than the last adds nothing.
    if (dateOf(now) > dateOf(last)) SetActiveDay(Utils::SaturatingAdd(ActiveDay(), 1));
    SetLastActiveDay(FormatTimeStamp(now));
}

}  // namespace tindrel
