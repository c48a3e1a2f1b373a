#pragma once

#include <string>
#include <string_view>
#include <type_traits>

/// The SDK's remote keys, attribution events and store keys.
namespace tindrel::QuorvaneSDK {

template <class T>
class RemoteKey;
class QV_RemoteConfig;
struct UnlistedKeys;

/// What `RemoteKey<T>::Unlisted` asks for. Only the defaults file's list, which hands out the key of each of its
/// entries at that entry's type, and the tests' `UnlistedKeys` can make one: anything else of the game that reads a key
/// the list does not vouch for does not build.
class UnlistedPass {
public:
    /// Its own, so that the pass is not trivially copyable and cannot be made from bytes either.
    constexpr ~UnlistedPass() {}  // NOLINT(modernize-use-equals-default)
    /// `Unlisted` takes a pass only as it is made, so that one never made, such as a member of a union that nothing
    /// built or a reference cast from other storage, is no pass.
    UnlistedPass(const UnlistedPass&) = delete;
    UnlistedPass& operator=(const UnlistedPass&) = delete;

private:
    constexpr UnlistedPass() = default;
    friend class QV_RemoteConfig;
    friend struct UnlistedKeys;
};

namespace QV_Config {
/// Defined below, beside the list it checks.
template <class T>
consteval RemoteKey<T> Listed(std::string_view name);
}  // namespace QV_Config

/// A remote key, typed by the way the game reads it: `int` for a NUMBER, `bool` for a BOOLEAN, `std::string` for a
/// STRING of the defaults file. `QV_Data` reads nothing else, and only `QV_Config::Listed` makes one, for a key of its
/// `REMOTE_KEYS` and of that type: a key spelt by hand does not build, however it is declared. `Unlisted` is the one
/// way around the list, and it takes an `UnlistedPass`.
template <class T>
class RemoteKey {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>);

public:
    /// A key of any name, which the list does not vouch for: a read of a name that the defaults lack answers 0, false
    /// or the empty text for every player.
    static constexpr RemoteKey Unlisted(UnlistedPass /*pass*/, std::string_view name) { return RemoteKey(name); }

    constexpr std::string_view Name() const { return _name; }

    /// The type as the defaults file spells it.
    static constexpr std::string_view TYPE = std::is_same_v<T, int>    ? "NUMBER"
                                             : std::is_same_v<T, bool> ? "BOOLEAN"
                                                                       : "STRING";

private:
    explicit constexpr RemoteKey(std::string_view name) : _name(name) {}
    friend consteval RemoteKey QV_Config::Listed<T>(std::string_view name);

    std::string_view _name;
};

/// An entry of the list of all remote keys.
struct ListedRemoteKey {
    std::string_view name;
    std::string_view type;  ///< As the defaults file spells it.
};

}  // namespace tindrel::QuorvaneSDK

namespace tindrel::QuorvaneSDK::QV_Config {

/// Every remote key that the game can read, with the type it is read as. The constants below are the only way code
/// names a key, and each must be listed here to build; a test holds this list equal to the defaults file and to the
/// table of the docs.
inline constexpr ListedRemoteKey REMOTE_KEYS[] = {
    {"ads_interval", "NUMBER"},
    {"rating_popup", "BOOLEAN"},
    {"rating_location", "NUMBER"},
    {"hien_qc", "BOOLEAN"},
    {"level_show_inter", "NUMBER"},
    {"level_show_ad_incoming_1", "NUMBER"},
    {"skip_inter_if_rewarded_config", "STRING"},
    {"enable_bidfloor_interstitial", "BOOLEAN"},
    {"enable_bidfloor_rewarded", "BOOLEAN"},
    {"booster_reward_nums", "NUMBER"},
    {"coin_reward", "NUMBER"},
    {"level_RW_xcoins", "NUMBER"},
    {"see_the_board", "BOOLEAN"},
    {"reward_in_no_space", "BOOLEAN"},
    {"belt_speed", "NUMBER"},
    {"belt_speed_end_game", "NUMBER"},
    {"endgame_speedup_min_level", "NUMBER"},
    {"keep_x2_speed", "BOOLEAN"},
    {"level_group_data", "STRING"},
    {"level_fallback_config", "STRING"},
    {"level_testing_config", "STRING"},
    {"direct_to_gameplay_min_level", "NUMBER"},
    {"disable_gameplay_bgm", "BOOLEAN"},
    {"theme_index", "NUMBER"},
    {"enable_alt_ui", "BOOLEAN"},
    {"enable_alt_belt", "BOOLEAN"},
    {"enable_alt_obstacle", "BOOLEAN"},
};

/// Never defined: a constant expression cannot call them, so they name what is wrong with a key that does not build.
[[noreturn]] void KeyIsNotInRemoteKeys();
[[noreturn]] void KeyIsListedWithAnotherType();

/// The key of that name in `REMOTE_KEYS`, read as `T`.
template <class T>
consteval RemoteKey<T> Listed(std::string_view name) {
    for (const ListedRemoteKey& key : REMOTE_KEYS) {
        if (key.name != name) continue;
        if (key.type != RemoteKey<T>::TYPE) KeyIsListedWithAnotherType();
        return RemoteKey<T>(name);
    }
    KeyIsNotInRemoteKeys();
}

inline constexpr auto REMOTE_ADS_INTER_TIME = Listed<int>("ads_interval");
inline constexpr auto REMOTE_RATING_POPUP = Listed<bool>("rating_popup");
inline constexpr auto REMOTE_RATING_LOCATION = Listed<int>("rating_location");

inline constexpr auto REMOTE_ADS_ENABLED = Listed<bool>("hien_qc");
inline constexpr auto REMOTE_LEVEL_SHOW_INTER = Listed<int>("level_show_inter");
inline constexpr auto REMOTE_LEVEL_SHOW_AD_INCOMING = Listed<int>("level_show_ad_incoming_1");
inline constexpr auto REMOTE_SKIP_INTER_IF_REWARDED = Listed<std::string>("skip_inter_if_rewarded_config");
inline constexpr auto REMOTE_BIDFLOOR_INTER = Listed<bool>("enable_bidfloor_interstitial");
inline constexpr auto REMOTE_BIDFLOOR_REWARD = Listed<bool>("enable_bidfloor_rewarded");
inline constexpr auto REMOTE_BOOSTER_REWARD_NUMS = Listed<int>("booster_reward_nums");
/// Listed for the service, and read by nothing: the coins offer pays a fixed amount.
inline constexpr auto REMOTE_COIN_REWARD = Listed<int>("coin_reward");
inline constexpr auto REMOTE_LEVEL_RW_XCOINS = Listed<int>("level_RW_xcoins");
inline constexpr auto REMOTE_SEE_THE_BOARD = Listed<bool>("see_the_board");
inline constexpr auto REMOTE_REWARD_IN_NO_SPACE = Listed<bool>("reward_in_no_space");
inline constexpr auto REMOTE_BELT_SPEED = Listed<int>("belt_speed");
inline constexpr auto REMOTE_BELT_SPEED_END_GAME = Listed<int>("belt_speed_end_game");
inline constexpr auto REMOTE_ENDGAME_SPEEDUP_MIN_LEVEL = Listed<int>("endgame_speedup_min_level");
inline constexpr auto REMOTE_KEEP_X2_SPEED = Listed<bool>("keep_x2_speed");
inline constexpr auto REMOTE_LEVEL_GROUP_DATA = Listed<std::string>("level_group_data");
inline constexpr auto REMOTE_LEVEL_FALLBACK_CONFIG = Listed<std::string>("level_fallback_config");
inline constexpr auto REMOTE_LEVEL_TESTING_CONFIG = Listed<std::string>("level_testing_config");
inline constexpr auto REMOTE_DIRECT_TO_GAMEPLAY_MIN_LEVEL = Listed<int>("direct_to_gameplay_min_level");
inline constexpr auto REMOTE_DISABLE_GAMEPLAY_BGM = Listed<bool>("disable_gameplay_bgm");
inline constexpr auto REMOTE_THEME_INDEX = Listed<int>("theme_index");
inline constexpr auto REMOTE_ENABLE_ALT_UI = Listed<bool>("enable_alt_ui");
inline constexpr auto REMOTE_ENABLE_ALT_BELT = Listed<bool>("enable_alt_belt");
inline constexpr auto REMOTE_ENABLE_ALT_OBSTACLE = Listed<bool>("enable_alt_obstacle");

inline constexpr char AF_INTER_API_CALLED[] = "af_inters_api_called";
inline constexpr char AF_INTER_ELIGIBLE[] = "af_inters_ad_eligible";
inline constexpr char AF_INTER_DISPLAYED[] = "af_inters_displayed";
inline constexpr char AF_REWARD_API_CALLED[] = "af_rewarded_api_called";
inline constexpr char AF_REWARD_ELIGIBLE[] = "af_rewarded_ad_eligible";
inline constexpr char AF_REWARD_DISPLAYED[] = "af_rewarded_ad_displayed";

inline constexpr char AF_INTER_DISPLAYED_TIMES[] = "af_inters_displayed_times";
inline constexpr char MEDIATION_ENABLE_AD[] = "mediation_enable_ad";

}  // namespace tindrel::QuorvaneSDK::QV_Config
