#include "levels/belt_tuner.h"

#include "levels/dice.h"
#include "levels/players.h"

namespace tindrel {
namespace {

constexpr int MAX_STEPS = 120;
/// The search gives up after this many steps without progress.
constexpr int PATIENCE = 35;
/// Games for a first look at a step. One that looks right is rated in full.
constexpr int TRIAL_GAMES = 250;
constexpr int NEAR = 3;
/// A shooter falls behind on a longer run of one colour, and it makes a dull belt.
constexpr int LONGEST_RUN = 3;
constexpr int LONG_RUN_COST = 30;

int CountLongRuns(const std::vector<BulletData>& groups) {
    int count = 0;
    int run = 0;
    for (size_t index = 0; index < groups.size(); ++index) {
        run = index > 0 && groups[index].Color == groups[index - 1].Color ? run + 1 : 1;
        if (run > LONGEST_RUN) ++count;
    }
    return count;
}

/// Swaps the colours of two groups up to `reach` apart, unless the solution would then fail.
void TrySwap(LevelFile& level, int reach, Dice& dice) {
    const int count = static_cast<int>(level.groups.size());
    const int first = dice.Below(count - 1);
    const int second = dice.Between(first + 1, std::min(first + reach, count - 1));
    const auto swap = [&] { std::swap(level.groups[first].Color, level.groups[second].Color); };
    swap();
    if (!WinsWith(LevelModel(level, Feed::CAUTIOUS), level.solution)) swap();
}

/// 0 for a level that meets the challenge, and more the further it is from that.
int Cost(const LevelFile& level, const Challenge& challenge, int games) {
    const LevelModel model(level);
    const Odds random = MeasureOdds(model, Player::RANDOM, games);
    const Odds greedy = MeasureOdds(model, Player::GREEDY, games == TRIAL_GAMES ? games / 2 : games);
    return 2 * challenge.random.Miss(random.won) + challenge.greedy.Miss(greedy.won) +
           4 * std::max(random.stuck - MAX_STUCK, 0) + LONG_RUN_COST * CountLongRuns(level.groups);
}

int Judge(const LevelFile& level, const Challenge& challenge) {
    const int cost = Cost(level, challenge, TRIAL_GAMES);
    return cost > 0 ? cost : Cost(level, challenge, RATING_GAMES);
}

}  // namespace

bool TuneBelt(LevelFile& level, const Challenge& challenge, Dice& dice) {
    const int groups = static_cast<int>(level.groups.size());
    for (int swap = 0; swap < groups / 2; ++swap) TrySwap(level, NEAR, dice);

    int cost = Judge(level, challenge);
    for (int step = 0, lastProgress = 0; cost > 0 && step < MAX_STEPS && step < lastProgress + PATIENCE; ++step) {
        const std::vector<BulletData> before = level.groups;
        // Big strides while far from the goal, small ones near it.
        const int swaps = dice.Between(1, 2 + cost / 60);
        for (int swap = 0; swap < swaps; ++swap) TrySwap(level, std::max(NEAR, groups / 3), dice);

        const int next = level.groups == before ? cost : Judge(level, challenge);
        if (next < cost) lastProgress = step;
        if (next > cost) level.groups = before;
        cost = std::min(cost, next);
    }
    return cost == 0;
}

}  // namespace tindrel
