/*
 * Turns the start and the end of an attempt into two events that open with the same parameters.
 * The level and its counters are kept in `Store`, not in the object. `LogLevelStart` has to come
 * first: it updates them, and `LogLevelEnd` reads the level and the play index back.
 */
#include "services/statistics/level_statistics.h"

#include "engine/core/log.h"
#include "engine/core/store.h"
#include "foundation/user_data.h"
#include "foundation/utils.h"
#include "services/statistics/player_statistics.h"

namespace tindrel {
namespace {

// The keys name stored values. Renaming one would leave the value under the old key unread.
constexpr char LEVEL_KEY[] = "Stats_CurrentLevel";
constexpr char PLAY_INDEX_KEY[] = "Stats_PlayIndex";
constexpr char IN_LEVEL_REWARD_COUNT_KEY[] = "Stats_InLevelRewardCount";

/// The parameters that a start and an end both open with.
AnalyticsParams AttemptParams(std::string_view mode, float durationTotal) {
    return {{"level", LevelStatistics::Level()},
            {"mode", std::string(mode)},
            {"play_index", std::max(1, LevelStatistics::PlayIndex())},
            {"duration_total", LevelStatistics::ToMilliseconds(durationTotal)}};
}

}  // namespace

int LevelStatistics::Level() {
    return Store::Get().GetInt(LEVEL_KEY);
}

void LevelStatistics::SetLevel(int level) {
    Store::Get().SetInt(LEVEL_KEY, level);
}

int LevelStatistics::PlayIndex() {
    return Store::Get().GetInt(PLAY_INDEX_KEY);
}

void LevelStatistics::SetPlayIndex(int index) {
    Store::Get().SetInt(PLAY_INDEX_KEY, index);
}

int LevelStatistics::InLevelAdRewardCount() {
    return Store::Get().GetInt(IN_LEVEL_REWARD_COUNT_KEY);
}

void LevelStatistics::SetInLevelAdRewardCount(int count) {
    Store::Get().SetInt(IN_LEVEL_REWARD_COUNT_KEY, count);
}

void LevelStatistics::LogLevelStart(std::string_view mode, float duration) {
    // This comparison has to come before `SetLevel`, which would make both sides equal and keep
    // the counters from being reset. With 5 stored and the player on 6, the index drops to 0 and
    // this start is reported as 1; starting 6 again reports 2.
    if (UserData::CurrentLevel() != Level()) {
        SetPlayIndex(0);
        SetInLevelAdRewardCount(0);
    }
    SetLevel(UserData::CurrentLevel());
    PlayerStatistics::Instance().UpdateUserProperty(USER_PROPERTY::CURRENT_LEVEL);
    // Counted before the event is built, so that `play_index` includes this attempt.
    SetPlayIndex(Utils::SaturatingAdd(PlayIndex(), 1));
    LogEvent("level_start", AttemptParams(mode, duration));
}

void LevelStatistics::LogLevelEnd(const LevelStatisticData& data) {
    Log::Info("====>[LevelEndData]\n Time: {}/{}s | Item: {}/{} | Revive: {} | Result: {} | LoseBy: {}",
              data.durationPlay, data.durationTotal, data.itemCleared, data.itemTotal, data.reviveUsed, data.result,
              data.loseBy);
    AnalyticsParams params = AttemptParams(data.mode, static_cast<float>(data.durationTotal));
    // These follow the shared parameters. The data holds seconds and the event takes milliseconds,
    // so a play time of 42 is sent as 42000.
    params.insert(params.end(), {{"duration_play", ToMilliseconds(static_cast<float>(data.durationPlay))},
                                 {"items_total", data.itemTotal},
                                 {"items_cleared", data.itemCleared},
                                 {"booster_used", data.boosterUsed},
                                 {"revive_used", data.reviveUsed},
                                 {"result", data.result},
                                 {"lose_by", data.loseBy}});
    LogEvent("level_end", std::move(params));
}

}  // namespace tindrel
