#pragma once

#include <string>
#include <string_view>

#include "services/statistics/base_statistics.h"

namespace tindrel {

/// How one attempt at a level has ended. Durations are seconds; items are shooters.
struct LevelStatisticData {
    std::string mode;
    int durationTotal = 0;
    int durationPlay = 0;
    int itemTotal = 0;
    int itemCleared = 0;
    int boosterUsed = 0;
    int reviveUsed = 0;
    std::string result;
    std::string loseBy;
};

/// Reports the start and the end of levels. Its counters are in the player store.
class LevelStatistics final : public BaseStatistics<LevelStatistics> {
public:
    /// The level that was started last. An end is reported for it even when the player has moved on.
    static int Level();
    static void SetLevel(int level);

    /// How often that level has been started in a row.
    static int PlayIndex();
    static void SetPlayIndex(int index);

    /// The rewarded ads that were paid for over those starts.
    static int InLevelAdRewardCount();
    static void SetInLevelAdRewardCount(int count);

    /// For the player's current level.
    void LogLevelStart(std::string_view mode, float duration);
    void LogLevelEnd(const LevelStatisticData& data);
};

}  // namespace tindrel
