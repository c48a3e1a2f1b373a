#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/configs.h"
#include "foundation/singleton.h"

namespace tindrel {

/// The player's saved progress, possessions and settings. It keeps no copy: every call reads or writes the store, and
/// none needs the scene object. Lives belong to `LivesManager`.
class UserData final : public Singleton<UserData> {
public:
    // Progress

    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    static int UnlockedLevel();
    static void SetUnlockedLevel(int level);
    static int PlayCount();
    static void SetPlayCount(int count);
    static int SessionCount();
    static void SetSessionCount(int count);
    static int LastTotalLevel();
    static void SetLastTotalLevel(int level);
    static bool IsTutorialCompleted(int levelIndex);
    static void SetTutorialCompleted(int levelIndex);

    // Possessions

    static int Coin();

    /// Reports the balance and raises `OnCoinChanged`, even when it stays the same.
    static void SetCoin(int coin);

    /// A gain, or with a negative amount a cost. The sum stops at the limits of an int.
    static void AddCoin(int amount);

    static int GetBoosterUseCount(Configs::BOOSTER_TYPE type);

    /// Changes the stock by `valueChange` and reports it: -1 as a use, anything else as a gain. The caller checks the
    /// stock before a use.
    static void SetBoosterUseCount(Configs::BOOSTER_TYPE type, int valueChange, std::string_view detail,
                                   std::string_view reason, std::string_view placement);

    static bool IsNoAds();
    static void SetIsNoAds(bool isNoAds);

    // Free rewards; the times are Unix seconds

    static std::int64_t LastFreeCoinsTime();
    static void SetLastFreeCoinsTime(std::int64_t time);
    static bool CanGetFreeCoins();
    static std::int64_t LastFreeHeartsTime();
    static void SetLastFreeHeartsTime(std::int64_t time);
    static bool CanGetFreeHearts();

    // Settings

    static bool IsSound();
    static void SetIsSound(bool isOn);
    static bool IsMusic();
    static void SetIsMusic(bool isOn);
    static bool IsVibrate();
    static void SetIsVibrate(bool isOn);
    static bool CancelCheckMusic();
    static void SetCancelCheckMusic(bool cancel);
    static bool IsShowRating();
    static void SetIsShowRating(bool isShow);
    static std::string MediaSource();
    static void SetMediaSource(std::string source);

    // Flags and values under keys of the caller's own

    static bool CheckUniqueKey(std::string_view eventName);
    static void SetUniqueKey(std::string_view eventName, bool value = true);

    /// A missing key is created, with 0.
    static int GetUniqueIntKey(std::string_view key);
    static void SetUniqueIntKey(std::string_view key, int value);
    static std::string GetUniqueStringKey(std::string_view key);
    static void SetUniqueStringKey(std::string_view key, std::string value);
};

}  // namespace tindrel
