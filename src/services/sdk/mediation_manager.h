#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/service_settings.h"
#include "services/sdk/full_screen_ad.h"
#include "services/sdk/qv_singleton.h"

namespace tindrel::QuorvaneSDK {

class Interstitials;
class Rewarded;

/// Formats that the game has units and revenue reports for, but never shows.
class Banner final : public Component {};
class Mrec final : public Component {};

/// The game's one front to ads: it shows them, and reports what each has earned. There are none until the consent gate
/// has called `InitializeMediation`, which in some runs is never.
class MediationManager final : public QV_Singleton<MediationManager> {
public:
    struct Parts {
        bool isDebug = false;  ///< Opens the mediation debugger.
        AdUnitIds android;
        AdUnitIds ios;
    };

    MediationManager() = default;
    explicit MediationManager(Parts parts) : _parts(std::move(parts)) {}

    /// Whether the format walks its tiers. Taken from the remote values when mediation starts.
    bool IsEnableBidFloorInter = false;
    bool IsEnableBidFloorReward = false;

    const std::vector<std::string>& INTERSTITIAL_ID() const { return AdUnits().interstitial; }
    const std::vector<std::string>& REWARDED_ID() const { return AdUnits().rewarded; }
    const std::string& BANNER_ID() const { return AdUnits().banner; }
    const std::string& MREC_ID() const { return AdUnits().mrec; }

    void InitializeMediation();

    /// Answers exactly once, and true only when the reward was earned. With no ad to show it answers at once, and a
    /// toast says so.
    void ShowRewarded(std::string_view placement, AdCallback callBack = {});

    /// Answers true once the ad has closed, and false when none was ready or it failed to display. When no ad is due,
    /// there is no answer at all.
    void ShowInterstitials(std::string_view placement, AdCallback callBack = {});

    /// Whether a rewarded ad in this level has bought the player off the interstitial.
    bool CheckSkipInterReward() const;

private:
    void OnCreate() override;
    void OnStart() override;

    const AdUnitIds& AdUnits() const;
    void ExcludeTiersFromBackToBackLoading() const;
    std::vector<std::string> UnitsToInitialize() const;
    void OnSdkInitialized();

    // Revenue reports, in mediation_revenue.cpp.
    void OnInterPaidEvent(const AdInfo& adInfo);
    void OnRewardPaidEvent(const AdInfo& adInfo);
    void OnBannerPaidEvent(const AdInfo& adInfo);
    void OnAdRevenuePaidEvent(const AdInfo& adInfo, const std::string& placement);
    void LogAdImpression(AnalyticsParams parameters);
    static void LogAdRevenue(const AdRevenue& report);
    void OnAnalyticsInitSuccess();

    Parts _parts;
    Ref<Interstitials> _interAd;
    Ref<Rewarded> _rewardAd;
    std::vector<AnalyticsParams> _listTempImpressionData;
};

}  // namespace tindrel::QuorvaneSDK
