#pragma once

/// The SDK's remote keys, attribution events and store keys.
namespace tindrel::QuorvaneSDK::QV_Config {

inline constexpr char REMOTE_ADS_INTER_TIME[] = "ads_interval";
inline constexpr char REMOTE_RATING_POPUP[] = "rating_popup";
inline constexpr char REMOTE_RATING_LOCATION[] = "rating_location";

inline constexpr char AF_INTER_API_CALLED[] = "af_inters_api_called";
inline constexpr char AF_INTER_ELIGIBLE[] = "af_inters_ad_eligible";
inline constexpr char AF_INTER_DISPLAYED[] = "af_inters_displayed";
inline constexpr char AF_REWARD_API_CALLED[] = "af_rewarded_api_called";
inline constexpr char AF_REWARD_ELIGIBLE[] = "af_rewarded_ad_eligible";
inline constexpr char AF_REWARD_DISPLAYED[] = "af_rewarded_ad_displayed";

inline constexpr char AF_INTER_DISPLAYED_TIMES[] = "af_inters_displayed_times";
inline constexpr char MEDIATION_ENABLE_AD[] = "mediation_enable_ad";

}  // namespace tindrel::QuorvaneSDK::QV_Config
