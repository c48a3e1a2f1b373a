/*
 * Starts the ad SDK and passes requests for ads to the interstitial and rewarded components.
 * Creation adds both components, and the start step subscribes to the paid events.
 * `InitializeMediation` reads the bid-floor flags and starts the SDK, whose completion callback
 * initialises the formats with their units. Until then a request finds a format that is not
 * initialised. The flags decide both which units the SDK is given and how each format loads.
 */
#include "services/sdk/mediation_manager.h"

#ifdef __APPLE__
#include <TargetConditionals.h>
#endif

#include "data/level_variants.h"
#include "foundation/json_utils.h"
#include "foundation/user_data.h"
#include "platform/platform.h"
#include "services/sdk/analytics_manager.h"
#include "services/sdk/interstitials.h"
#include "services/sdk/qv_data.h"
#include "services/sdk/qv_utils.h"
#include "services/sdk/rewarded.h"
#include "services/statistics/level_statistics.h"

namespace tindrel::QuorvaneSDK {
namespace {

using Ids = std::vector<std::string>;

/// Leaves out empty ids and those that are there already.
void Append(Ids& list, std::span<const std::string> ids) {
    for (const std::string& id : ids) {
        if (!id.empty() && std::ranges::find(list, id) == list.end()) list.push_back(id);
    }
}

// Without floors the tiers a, b, c shrink to c. An empty list is returned as it is, since
// `last(1)` needs at least one element.
std::span<const std::string> UnitsInUse(std::span<const std::string> tiers, bool isEnableBidFloor) {
    return isEnableBidFloor || tiers.empty() ? tiers : tiers.last(1);
}

}  // namespace

void MediationManager::InitializeMediation() {
    // Both flags come first, since the exclusion list and the units to initialise are built from
    // them below.
    IsEnableBidFloorInter = QV_Data::GetBoolData(QuorvaneSDK::QV_Config::REMOTE_BIDFLOOR_INTER);
    IsEnableBidFloorReward = QV_Data::GetBoolData(QuorvaneSDK::QV_Config::REMOTE_BIDFLOOR_REWARD);
    QV_Utils::Log("InitializeMediation");
    ExcludeTiersFromBackToBackLoading();

    Ads& ads = Platform::Ads();
    ads.SetHasUserConsent(Platform::Consent().CanRequestAds());
    ads.SetDoNotSell(false);
    ads.SetUserId(Platform::Settings().adsUserId);
    ads.Initialize(UnitsToInitialize(), {this, &MediationManager::OnSdkInitialized});
}

void MediationManager::ShowRewarded(std::string_view placement, AdCallback callBack) {
    _rewardAd->ShowRewarded(std::string(placement), std::move(callBack));
}

void MediationManager::ShowInterstitials(std::string_view placement, AdCallback callBack) {
    // With the remote level at 5, level 4 returns here and level 5 goes on.
    if (UserData::IsNoAds() ||
        UserData::CurrentLevel() < QV_Data::GetIntData(QuorvaneSDK::QV_Config::REMOTE_LEVEL_SHOW_INTER))
        return;
    if (CheckSkipInterReward()) return;
    _interAd->ShowInterstitial(std::string(placement), std::move(callBack));
}

bool MediationManager::CheckSkipInterReward() const {
    const auto levels = Utils::FromJson<LevelTestingBase>(
        QV_Data::GetStringData(QuorvaneSDK::QV_Config::REMOTE_SKIP_INTER_IF_REWARDED));
    // Nothing is skipped when the text yields no level rule. The count is raised by the paid event
    // of a rewarded ad, not by its display.
    return levels && levels->Matches(UserData::CurrentLevel()) && LevelStatistics::InLevelAdRewardCount() != 0;
}

void MediationManager::OnCreate() {
    _interAd = Self().GetOrAdd<Interstitials>();
    _rewardAd = Self().GetOrAdd<Rewarded>();
    World::Get().KeepAcrossScenes(Self());
}

void MediationManager::OnStart() {
    AnalyticsManager::OnAnalyticsInitSuccess->Subscribe(this, &MediationManager::OnAnalyticsInitSuccess);
    Ads& ads = Platform::Ads();
    ads.Events(AdFormat::INTERSTITIAL).revenuePaid.Subscribe(this, &MediationManager::OnInterPaidEvent);
    ads.Events(AdFormat::REWARDED).revenuePaid.Subscribe(this, &MediationManager::OnRewardPaidEvent);
    ads.Events(AdFormat::BANNER).revenuePaid.Subscribe(this, &MediationManager::OnBannerPaidEvent);
    ads.Events(AdFormat::MREC).revenuePaid.Subscribe(this, &MediationManager::OnBannerPaidEvent);
}

// `TARGET_OS_IOS` counts as 0 where it is not defined, so every platform but iOS takes the Android
// units.
const AdUnitIds& MediationManager::AdUnits() const {
#if TARGET_OS_IOS
    return _parts.ios;
#else
    return _parts.android;
#endif
}

void MediationManager::ExcludeTiersFromBackToBackLoading() const {
    Ids tiers;
    if (IsEnableBidFloorInter) Append(tiers, INTERSTITIAL_ID());
    if (IsEnableBidFloorReward) Append(tiers, REWARDED_ID());
    if (tiers.empty()) return;
    Platform::Ads().SetExtraParameter("disable_b2b_ad_unit_ids", fmt::format("{}", fmt::join(tiers, ",")));
    Log::Info("Mediation_testing: Disable B2B Inter & reward");
}

Ids MediationManager::UnitsToInitialize() const {
    Ids units;
    // A unit shared by two formats is passed once, and an empty banner or MREC id is dropped.
    Append(units, UnitsInUse(INTERSTITIAL_ID(), IsEnableBidFloorInter));
    Append(units, UnitsInUse(REWARDED_ID(), IsEnableBidFloorReward));
    Append(units, Ids{BANNER_ID(), MREC_ID()});
    return units;
}

void MediationManager::OnSdkInitialized() {
    Log::Info("Mediation: initialize mediation completed");
    _rewardAd->Initialize(REWARDED_ID(), IsEnableBidFloorReward);
    // With the flag off interstitials stay uninitialised, so their requests return without an
    // answer. Rewarded ads are initialised either way.
    if (QV_Data::MediationEnableAd()) _interAd->Initialize(INTERSTITIAL_ID(), IsEnableBidFloorInter);
    if (_parts.isDebug) Platform::Ads().ShowDebugger();
}

}  // namespace tindrel::QuorvaneSDK
