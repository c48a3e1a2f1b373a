/*
 * Turns one reward record into changes to the player's data. The type picks a single branch, which
 * passes the grant to the user data or the lives manager. Only the coin branch logs the earning
 * here; boosters hand the three texts on with the grant.
 */
#include "foundation/reward.h"

#include "engine/scene/node.h"
#include "foundation/lives_manager.h"
#include "foundation/reporting.h"
#include "foundation/screen_overlay.h"
#include "foundation/user_data.h"
#include "foundation/utils.h"

namespace tindrel::Utils {
namespace {

constexpr int FLYING_COINS = 10;

}  // namespace

void ReceiveReward(const RewardData& reward, std::string_view placement, std::string_view placementDetail,
                   std::string_view reason, const Node* coinPos) {
    using Configs::BOOSTER_TYPE;
    using enum Configs::REWARD_TYPE;

    // Whole units for coins and boosters: 2.9 grants 2.
    const int count = TruncateToInt(reward.amount);
    const auto grantBoosters = [&](BOOSTER_TYPE type) {
        UserData::SetBoosterUseCount(type, count, placementDetail, reason, placement);
    };

    switch (reward.type) {
        case NO_ADS: return UserData::SetIsNoAds(true);
        case COIN:
            UserData::AddCoin(count);
            if (coinPos) ScreenOverlay::Get().ShowRewardAnimation(coinPos->Position(), FLYING_COINS);
            return Reporting::Get().LogResourceEarn(
                ResourceStatisticData::Coins(count, placement, placementDetail, reason));
        case BOOSTER_ADD_DECKS: return grantBoosters(BOOSTER_TYPE::SLOT);
        case BOOSTER_MOVE_SHOOTER: return grantBoosters(BOOSTER_TYPE::MOVE);
        case BOOSTER_SUPER_SHOOTER: return grantBoosters(BOOSTER_TYPE::SUPER);
        // Takes the uncut amount, because it is in hours: 0.5 adds 1800 seconds, where count would
        // be 0.
        case INFINITY_LIFE: return LivesManager::Instance()->AddInfinityTime(reward.amount);
    }
}

}  // namespace tindrel::Utils
