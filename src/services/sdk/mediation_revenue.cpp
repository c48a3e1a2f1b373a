/*
 * Turns each paid ad event into two reports, an analytics impression and an attribution revenue
 * record. Interstitial and rewarded events also raise the player's counts and keep the revenue of
 * the first one. Impressions that arrive before analytics is ready wait in a list, which the
 * analytics success event sends on; attribution reports go out at once.
 */
#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "foundation/utils.h"
#include "platform/platform.h"
#include "services/sdk/analytics_manager.h"
#include "services/sdk/mediation_manager.h"
#include "services/statistics/level_statistics.h"
#include "services/statistics/player_statistics.h"

namespace tindrel::QuorvaneSDK {
namespace {

constexpr char CURRENCY[] = "USD";

}  // namespace

void MediationManager::OnInterPaidEvent(const AdInfo& adInfo) {
    PlayerStatistics& player = PlayerStatistics::Instance();
    // Raised before the check for 1 below, so that the first paid ad is the one whose revenue is
    // kept. Saturating keeps the count from overflowing.
    PlayerStatistics::SetAdInterCount(Utils::SaturatingAdd(PlayerStatistics::AdInterCount(), 1));
    player.UpdateUserProperty(USER_PROPERTY::INTER_COUNT);
    OnAdRevenuePaidEvent(adInfo, "");
    if (PlayerStatistics::AdInterCount() != 1) return;
    PlayerStatistics::SetFirstRevenueInter(fmt::to_string(adInfo.revenue));
    player.UpdateUserProperty(USER_PROPERTY::FIRST_REVENUE_INTER);
}

void MediationManager::OnRewardPaidEvent(const AdInfo& adInfo) {
    PlayerStatistics& player = PlayerStatistics::Instance();
    PlayerStatistics::SetAdRewardCount(Utils::SaturatingAdd(PlayerStatistics::AdRewardCount(), 1));
    // `CheckSkipInterReward` reads this count, so one paid rewarded ad in a level can hold back
    // its interstitial.
    LevelStatistics::SetInLevelAdRewardCount(Utils::SaturatingAdd(LevelStatistics::InLevelAdRewardCount(), 1));
    player.UpdateUserProperty(USER_PROPERTY::REWARD_COUNT);
    OnAdRevenuePaidEvent(adInfo, "");
    if (PlayerStatistics::AdRewardCount() != 1) return;
    PlayerStatistics::SetFirstRevenueReward(fmt::to_string(adInfo.revenue));
    player.UpdateUserProperty(USER_PROPERTY::FIRST_REVENUE_REWARD);
}

void MediationManager::OnBannerPaidEvent(const AdInfo& adInfo) {
    OnAdRevenuePaidEvent(adInfo, "gameplay");
}

void MediationManager::OnAdRevenuePaidEvent(const AdInfo& adInfo, const std::string& placement) {
    const std::string platformName = Platform::Ads().PlatformName();
    // An empty placement stands for the ad's own; banners and MRECs pass "gameplay" instead.
    LogAdImpression({{"ad_platform", platformName},
                     {"ad_network", adInfo.networkName},
                     {"ad_unit_id", adInfo.adUnitId},
                     {"ad_format", adInfo.adFormat},
                     {"value", adInfo.revenue},
                     {"currency", CURRENCY},
                     {"placement", placement.empty() ? adInfo.placement : placement}});
    LogAdRevenue(
        {.network = adInfo.networkName,
         .networkType = platformName,
         .revenue = adInfo.revenue,
         .currency = CURRENCY,
         .values = {{"ad_unit", adInfo.adUnitId}, {"ad_type", adInfo.adFormat}, {"placement", adInfo.placement}}});
}

void MediationManager::LogAdImpression(AnalyticsParams parameters) {
    if (AnalyticsManager::IsReady()) {
        Platform::Analytics().LogEvent("ad_impression", parameters);
    } else {
        _listTempImpressionData.push_back(std::move(parameters));
    }
}

void MediationManager::LogAdRevenue(const AdRevenue& report) {
    Platform::Attribution().LogAdRevenue(report);
    Log::Info("==> Log ads revenue: NetworkName: {} - NetworkType: {} - Revenue: {} - Currency: {} - Dictionary: {}",
              report.network, report.networkType, report.revenue, report.currency, report.values);
}

void MediationManager::OnAnalyticsInitSuccess() {
    // The member list is emptied before the loop, so an impression that has to be held again goes
    // into the fresh list and not into the one being walked.
    for (AnalyticsParams& held : std::exchange(_listTempImpressionData, {})) LogAdImpression(std::move(held));
}

}  // namespace tindrel::QuorvaneSDK
