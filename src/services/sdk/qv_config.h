#pragma once

#include <string>
#include <string_view>
#include <type_traits>

/// The SDK's remote keys, attribution events and store keys.
namespace tindrel::QuorvaneSDK {

/// A remote key, typed by the way the game reads it: `int` for a NUMBER, `bool` for a BOOLEAN, `std::string` for a
/// STRING of the defaults file. Only `QV_Config` below spells key names, and `QV_Data` reads nothing else; building
/// one elsewhere is explicit and meant for the defaults' own walk and for tests.
template <class T>
class RemoteKey {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>);

public:
    explicit constexpr RemoteKey(std::string_view name) : _name(name) {}

    constexpr std::string_view Name() const { return _name; }

    /// The type as the defaults file spells it.
    static constexpr std::string_view TYPE = std::is_same_v<T, int>    ? "NUMBER"
                                             : std::is_same_v<T, bool> ? "BOOLEAN"
                                                                       : "STRING";

private:
    std::string_view _name;
};

/// Any remote key, for the list of all of them.
struct ListedRemoteKey {
    std::string_view name;
    std::string_view type;

    template <class T>
    constexpr ListedRemoteKey(RemoteKey<T> key) : name(key.Name()), type(RemoteKey<T>::TYPE) {}  // NOLINT
};

}  // namespace tindrel::QuorvaneSDK

namespace tindrel::QuorvaneSDK::QV_Config {

inline constexpr RemoteKey<int> REMOTE_ADS_INTER_TIME{"ads_interval"};
inline constexpr RemoteKey<bool> REMOTE_RATING_POPUP{"rating_popup"};
inline constexpr RemoteKey<int> REMOTE_RATING_LOCATION{"rating_location"};

inline constexpr RemoteKey<bool> REMOTE_ADS_ENABLED{"hien_qc"};
inline constexpr RemoteKey<int> REMOTE_LEVEL_SHOW_INTER{"level_show_inter"};
inline constexpr RemoteKey<int> REMOTE_LEVEL_SHOW_AD_INCOMING{"level_show_ad_incoming_1"};
inline constexpr RemoteKey<std::string> REMOTE_SKIP_INTER_IF_REWARDED{"skip_inter_if_rewarded_config"};
inline constexpr RemoteKey<bool> REMOTE_BIDFLOOR_INTER{"enable_bidfloor_interstitial"};
inline constexpr RemoteKey<bool> REMOTE_BIDFLOOR_REWARD{"enable_bidfloor_rewarded"};
inline constexpr RemoteKey<int> REMOTE_BOOSTER_REWARD_NUMS{"booster_reward_nums"};
/// Listed for the service, and read by nothing: the coins offer pays a fixed amount.
inline constexpr RemoteKey<int> REMOTE_COIN_REWARD{"coin_reward"};
inline constexpr RemoteKey<int> REMOTE_LEVEL_RW_XCOINS{"level_RW_xcoins"};
inline constexpr RemoteKey<bool> REMOTE_SEE_THE_BOARD{"see_the_board"};
inline constexpr RemoteKey<bool> REMOTE_REWARD_IN_NO_SPACE{"reward_in_no_space"};
inline constexpr RemoteKey<int> REMOTE_BELT_SPEED{"belt_speed"};
inline constexpr RemoteKey<int> REMOTE_BELT_SPEED_END_GAME{"belt_speed_end_game"};
inline constexpr RemoteKey<int> REMOTE_ENDGAME_SPEEDUP_MIN_LEVEL{"endgame_speedup_min_level"};
inline constexpr RemoteKey<bool> REMOTE_KEEP_X2_SPEED{"keep_x2_speed"};
inline constexpr RemoteKey<std::string> REMOTE_LEVEL_GROUP_DATA{"level_group_data"};
inline constexpr RemoteKey<std::string> REMOTE_LEVEL_FALLBACK_CONFIG{"level_fallback_config"};
inline constexpr RemoteKey<std::string> REMOTE_LEVEL_TESTING_CONFIG{"level_testing_config"};
inline constexpr RemoteKey<int> REMOTE_DIRECT_TO_GAMEPLAY_MIN_LEVEL{"direct_to_gameplay_min_level"};
inline constexpr RemoteKey<bool> REMOTE_DISABLE_GAMEPLAY_BGM{"disable_gameplay_bgm"};
inline constexpr RemoteKey<int> REMOTE_THEME_INDEX{"theme_index"};
inline constexpr RemoteKey<bool> REMOTE_ENABLE_ALT_UI{"enable_alt_ui"};
inline constexpr RemoteKey<bool> REMOTE_ENABLE_ALT_BELT{"enable_alt_belt"};
inline constexpr RemoteKey<bool> REMOTE_ENABLE_ALT_OBSTACLE{"enable_alt_obstacle"};

/// Every key above. A test holds it equal to the defaults file and to the table of the docs.
inline constexpr ListedRemoteKey REMOTE_KEYS[] = {
    REMOTE_ADS_INTER_TIME,
    REMOTE_RATING_POPUP,
    REMOTE_RATING_LOCATION,
    REMOTE_ADS_ENABLED,
    REMOTE_LEVEL_SHOW_INTER,
    REMOTE_LEVEL_SHOW_AD_INCOMING,
    REMOTE_SKIP_INTER_IF_REWARDED,
    REMOTE_BIDFLOOR_INTER,
    REMOTE_BIDFLOOR_REWARD,
    REMOTE_BOOSTER_REWARD_NUMS,
    REMOTE_COIN_REWARD,
    REMOTE_LEVEL_RW_XCOINS,
    REMOTE_SEE_THE_BOARD,
    REMOTE_REWARD_IN_NO_SPACE,
    REMOTE_BELT_SPEED,
    REMOTE_BELT_SPEED_END_GAME,
    REMOTE_ENDGAME_SPEEDUP_MIN_LEVEL,
    REMOTE_KEEP_X2_SPEED,
    REMOTE_LEVEL_GROUP_DATA,
    REMOTE_LEVEL_FALLBACK_CONFIG,
    REMOTE_LEVEL_TESTING_CONFIG,
    REMOTE_DIRECT_TO_GAMEPLAY_MIN_LEVEL,
    REMOTE_DISABLE_GAMEPLAY_BGM,
    REMOTE_THEME_INDEX,
    REMOTE_ENABLE_ALT_UI,
    REMOTE_ENABLE_ALT_BELT,
    REMOTE_ENABLE_ALT_OBSTACLE,
};

inline constexpr char AF_INTER_API_CALLED[] = "af_inters_api_called";
inline constexpr char AF_INTER_ELIGIBLE[] = "af_inters_ad_eligible";
inline constexpr char AF_INTER_DISPLAYED[] = "af_inters_displayed";
inline constexpr char AF_REWARD_API_CALLED[] = "af_rewarded_api_called";
inline constexpr char AF_REWARD_ELIGIBLE[] = "af_rewarded_ad_eligible";
inline constexpr char AF_REWARD_DISPLAYED[] = "af_rewarded_ad_displayed";

inline constexpr char AF_INTER_DISPLAYED_TIMES[] = "af_inters_displayed_times";
inline constexpr char MEDIATION_ENABLE_AD[] = "mediation_enable_ad";

}  // namespace tindrel::QuorvaneSDK::QV_Config
