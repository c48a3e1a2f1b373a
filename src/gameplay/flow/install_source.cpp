/*
 * Turns the attribution data into user properties and tracking events. The values are normalized
 * first, so that spelling differences do not split one source into several. A stored flag tells
 * the first report from later ones, and a second flag lets the tracked campaign's events go out
 * once.
 */
#include "gameplay/flow/install_source.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/text_utils.h"
#include "foundation/user_data.h"
#include "services/sdk/attribution_component.h"
#include "services/sdk/sdk_manager.h"
#include "services/statistics/player_statistics.h"

namespace tindrel {
namespace {

using QuorvaneSDK::SDKManager;

constexpr char RECEIVED_DATA_FLAG[] = "ReceivedAFConversionData";
constexpr char TRACKED_CAMPAIGN_FLAG[] = "ReceiveTrackingCampaign";
constexpr char TRACKED_CAMPAIGN[] = "TindrelShooter_CPI_adROAS_D28_0402";
constexpr char TRACKED_CAMPAIGN_ID[] = "1829096";
constexpr char UNKNOWN[] = "unknown";
constexpr char WHITESPACE[] = " \t\n\v\f\r";

std::string Normalized(const AttributionComponent::Values& data, std::string_view key) {
    const auto entry = data.find(key);
    if (entry == data.end()) return UNKNOWN;

    std::string value = Utils::ToLower(entry->second);
    // A blank value gives npos, and npos + 1 wraps to 0, so all of it is erased and the result is
    // empty, not "unknown". Trimming comes before the replacing, or outer spaces would turn into
    // underscores: " Paid Social-EU " becomes "paid_social_eu".
    value.erase(value.find_last_not_of(WHITESPACE) + 1);
    value.erase(0, value.find_first_not_of(WHITESPACE));
    std::ranges::replace(value, ' ', '_');
    std::ranges::replace(value, '-', '_');
    return value;
}

}  // namespace

void ReportInstallSource(const AttributionComponent& attribution) {
    const bool first = !UserData::CheckUniqueKey(RECEIVED_DATA_FLAG);
    const AttributionComponent::Values& data = attribution.ConversionData();
    const std::string status = Normalized(data, "af_status");
    const std::string source = Normalized(data, "media_source");
    const std::string campaign = Normalized(data, "campaign");

    const auto report = [first](std::string_view property, std::string_view value) {
        // The first report sends "unknown" too, so that each property has a value. Later an
        // unknown value is held back, lest it overwrite a known one.
        if (first || value != UNKNOWN) PlayerStatistics::Instance().SetUserProperty(property, value);
    };
    report(AttributionComponent::DEVICE_ID_PROPERTY, AttributionComponent::DeviceId());
    report("af_status", status);
    report("ua_network", source);
    report("ua_campaign", campaign);

    if (first) {
        SDKManager::PushAFEvent("af_campaign_tracking");
        SDKManager::AddTrackingEvent("af_call_back");
    }
    // Either the name or the id is enough. The constant is only lowered in case, so a name with
    // spaces or hyphens would not match the normalized campaign.
    const bool isTracked =
        campaign == Utils::ToLower(TRACKED_CAMPAIGN) || Normalized(data, "campaign_id") == TRACKED_CAMPAIGN_ID;
    // Apart from the first-report flag, so a campaign that becomes known only in a later report is
    // still tracked.
    if (isTracked && !UserData::CheckUniqueKey(TRACKED_CAMPAIGN_FLAG)) {
        SDKManager::PushAFEvent("af_campaign_tracking_filter");
        SDKManager::AddTrackingEvent("af_call_back_filter");
        UserData::SetUniqueKey(TRACKED_CAMPAIGN_FLAG);
    }
    UserData::SetUniqueKey(RECEIVED_DATA_FLAG);
    Log::Info("Install source: status {}, source {}, campaign {}", status, source, campaign);
}

}  // namespace tindrel
