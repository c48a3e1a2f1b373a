/*
 * Maps each piece of player data to a key in the store, with a default for a key not yet written.
 * Flags are kept as 1 or 0 and claim times as decimal text, and the helpers at the top do these
 * conversions for the methods below. Most setters only write, while a change of coins or boosters
 * also raises an event and reports, after the store has the new value. The free reward checks read
 * the last claim through a helper that may itself write to the store.
 */
#include "foundation/user_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/store.h"
#include "engine/core/time.h"
#include "foundation/event_manager.h"
#include "foundation/number_text.h"
#include "foundation/reporting.h"
#include "foundation/text_utils.h"
#include "foundation/utils.h"

namespace tindrel {
namespace {

constexpr int STARTING_BOOSTERS = 2;
constexpr int ONE_USE = -1;
constexpr char MEDIA_SOURCE[] = "Stats_MediaSource";

// Only a stored 1 reads as true, so a key that holds 2 answers false.
bool ReadFlag(std::string_view key, bool fallback) {
    return Utils::IntToBool(Store::Get().GetInt(key, Utils::BoolToInt(fallback)));
}

/// 0 for a text that is not a whole number.
std::int64_t ReadTime(std::string_view key) {
    return ParseNumber<std::int64_t>(Store::Get().GetString(key)).value_or(0);
}

/// The last claim of a reward with a wait. One that lies ahead was made before the device's clock was set back: the
/// wait starts again from now, as the lives' timer does, and can never be longer than it was.
std::int64_t ReadClaimTime(std::string_view key) {
    const std::int64_t claimed = ReadTime(key);
    const std::int64_t now = Time::UnixSeconds();
    if (claimed <= now) return claimed;
    Log::Info("[UserData] Rewind detected on {}. Was: {}, Now: {}", key, claimed, now);
    // The corrected time is saved, not just returned. Otherwise each later call would answer with
    // its own present moment, and the wait would not run down until the clock had passed the old
    // claim.
    Store::Get().SetString(key, std::to_string(now));
    return now;
}

// A reward never claimed has time 0 and so counts as long cooled down. The wait is over at exactly
// the cooldown, not one second later.
bool HasCooledDown(std::int64_t lastTime) {
    return lastTime <= Time::UnixSeconds() - Configs::FREE_REWARD_COOLDOWN_SECONDS;
}

// Level 3 gives "TUTORIAL_COMPLETED_3". The text is the key of saved data: with another format,
// tutorials already completed would read as not completed.
std::string TutorialKey(int levelIndex) {
    return fmt::format("TUTORIAL_COMPLETED_{}", levelIndex);
}

// The type's text is part of the saved key. If that text changes, the player's stock is no longer
// found and reads as STARTING_BOOSTERS.
std::string BoosterKey(Configs::BOOSTER_TYPE type) {
    return fmt::format("BOOSTER_{}_COUNT", ToString(type));
}

// Three neighbouring parameters have the same type, and their order differs from that of the
// fields they fill. A swapped pair still compiles, so check the order at each call.
ResourceStatisticData GetResourceData(std::string name, int amount, std::string_view detail, std::string_view reason,
                                      std::string_view placement) {
    return {.type = "booster",
            .name = std::move(name),
            .amount = amount,
            .placement = std::string(placement),
            .placementDetail = std::string(detail),
            .reason = std::string(reason)};
}

}  // namespace

int UserData::CurrentLevel() {
    return Store::Get().GetInt(Configs::CURRENT_LEVEL, Configs::START_LEVEL);
}

void UserData::SetCurrentLevel(int level) {
    Store::Get().SetInt(Configs::CURRENT_LEVEL, level);
}

// A missing or too small number is lifted to START_LEVEL, so callers never see a level below the
// first.
int UserData::UnlockedLevel() {
    return std::max(Store::Get().GetInt(Configs::UNLOCKED_LEVEL), Configs::START_LEVEL);
}

void UserData::SetUnlockedLevel(int level) {
    Store::Get().SetInt(Configs::UNLOCKED_LEVEL, level);
}

int UserData::PlayCount() {
    return Store::Get().GetInt(Configs::PLAY_COUNT);
}

void UserData::SetPlayCount(int count) {
    Store::Get().SetInt(Configs::PLAY_COUNT, count);
}

int UserData::SessionCount() {
    return Store::Get().GetInt(Configs::SESSION_COUNT);
}

void UserData::SetSessionCount(int count) {
    Store::Get().SetInt(Configs::SESSION_COUNT, count);
}

// Without a saved number the answer is the present TOTAL_LEVEL, as if no levels had been added
// since.
int UserData::LastTotalLevel() {
    return Store::Get().GetInt(Configs::LAST_TOTAL_LEVEL, Configs::TOTAL_LEVEL);
}

void UserData::SetLastTotalLevel(int level) {
    Store::Get().SetInt(Configs::LAST_TOTAL_LEVEL, level);
}

bool UserData::IsTutorialCompleted(int levelIndex) {
    return CheckUniqueKey(TutorialKey(levelIndex));
}

void UserData::SetTutorialCompleted(int levelIndex) {
    SetUniqueKey(TutorialKey(levelIndex));
}

int UserData::Coin() {
    return Store::Get().GetInt(Configs::COIN);
}

// The store is written first, so a listener that calls `Coin` during the event reads the new
// balance.
void UserData::SetCoin(int coin) {
    Store::Get().SetInt(Configs::COIN, coin);
    Reporting::Get().UpdateUserProperty(USER_PROPERTY::BALANCE_COIN, "null");
    EventManager::OnCoinChanged->Raise();
}

void UserData::AddCoin(int amount) {
    SetCoin(Utils::SaturatingAdd(Coin(), amount));
}

int UserData::GetBoosterUseCount(Configs::BOOSTER_TYPE type) {
    return Store::Get().GetInt(BoosterKey(type), STARTING_BOOSTERS);
}

// The stock changes before the event and the reports, so listeners read the new count. A first use
// with no saved stock starts from STARTING_BOOSTERS: 2 and a change of -1 store 1.
void UserData::SetBoosterUseCount(Configs::BOOSTER_TYPE type, int valueChange, std::string_view detail,
                                  std::string_view reason, std::string_view placement) {
    Store::Get().SetInt(BoosterKey(type), Utils::SaturatingAdd(GetBoosterUseCount(type), valueChange));
    EventManager::OnUpdateBooster->Raise();

    const std::string name = Utils::ToLower(ToString(type));
    Reporting& reporting = Reporting::Get();
    // Only a change of exactly -1 goes on to the spend report and the tracking event.
    if (valueChange != ONE_USE) {
        reporting.LogResourceEarn(GetResourceData(name, valueChange, detail, reason, placement));
        return;
    }
    // The amount spent is reported as a positive 1, not as the -1 that was added to the stock.
    reporting.LogResourceSpend(GetResourceData(name, 1, detail, reason, placement));
    reporting.AddTrackingEvent(fmt::format("use_{}_level_{}", name, CurrentLevel()));
}

bool UserData::IsNoAds() {
    return ReadFlag(Configs::NOADS, false);
}

void UserData::SetIsNoAds(bool isNoAds) {
    SetUniqueKey(Configs::NOADS, isNoAds);
}

// May write as well as read: a claim time that lies ahead of the clock is replaced in the store.
std::int64_t UserData::LastFreeCoinsTime() {
    return ReadClaimTime(Configs::LAST_FREE_COINS_TIME);
}

void UserData::SetLastFreeCoinsTime(std::int64_t time) {
    Store::Get().SetString(Configs::LAST_FREE_COINS_TIME, std::to_string(time));
}

// Asking does not start a new wait. That takes a call of `SetLastFreeCoinsTime` once the reward is
// given.
bool UserData::CanGetFreeCoins() {
    return HasCooledDown(LastFreeCoinsTime());
}

std::int64_t UserData::LastFreeHeartsTime() {
    return ReadClaimTime(Configs::LAST_FREE_HEARTS_TIME);
}

// Stored as decimal text, the form in which `ReadTime` parses it back to 64 bits.
void UserData::SetLastFreeHeartsTime(std::int64_t time) {
    Store::Get().SetString(Configs::LAST_FREE_HEARTS_TIME, std::to_string(time));
}

bool UserData::CanGetFreeHearts() {
    return HasCooledDown(LastFreeHeartsTime());
}

bool UserData::IsSound() {
    return ReadFlag(Configs::IS_SOUND, true);
}

void UserData::SetIsSound(bool isOn) {
    SetUniqueKey(Configs::IS_SOUND, isOn);
}

bool UserData::IsMusic() {
    return ReadFlag(Configs::IS_MUSIC, true);
}

void UserData::SetIsMusic(bool isOn) {
    SetUniqueKey(Configs::IS_MUSIC, isOn);
}

bool UserData::IsVibrate() {
    return ReadFlag(Configs::IS_VIBRATE, true);
}

void UserData::SetIsVibrate(bool isOn) {
    SetUniqueKey(Configs::IS_VIBRATE, isOn);
}

// The key speaks of allowing, but a stored 1 makes this answer true, that is, cancelled. Anything
// that reads the key directly must keep that sense.
bool UserData::CancelCheckMusic() {
    return ReadFlag(Configs::IS_ALLOW_CHECK_MUSIC, false);
}

void UserData::SetCancelCheckMusic(bool cancel) {
    SetUniqueKey(Configs::IS_ALLOW_CHECK_MUSIC, cancel);
}

bool UserData::IsShowRating() {
    return ReadFlag(Configs::IS_SHOW_RATING, false);
}

void UserData::SetIsShowRating(bool isShow) {
    SetUniqueKey(Configs::IS_SHOW_RATING, isShow);
}

std::string UserData::MediaSource() {
    return Store::Get().GetString(MEDIA_SOURCE, "null");
}

void UserData::SetMediaSource(std::string source) {
    Store::Get().SetString(MEDIA_SOURCE, std::move(source));
}

bool UserData::CheckUniqueKey(std::string_view eventName) {
    return ReadFlag(eventName, false);
}

// False is stored as 0 and the key stays, so it still counts as present. Callers' keys share the
// store with this class's own, so a key such as "TUTORIAL_COMPLETED_3" would overwrite that
// tutorial's flag.
void UserData::SetUniqueKey(std::string_view eventName, bool value) {
    Store::Get().SetInt(eventName, Utils::BoolToInt(value));
}

// A plain read would leave the key missing. Here the 0 is written, so `Has` is true for the key
// afterwards.
int UserData::GetUniqueIntKey(std::string_view key) {
    if (!Store::Get().Has(key)) SetUniqueIntKey(key, 0);
    return Store::Get().GetInt(key);
}

void UserData::SetUniqueIntKey(std::string_view key, int value) {
    Store::Get().SetInt(key, value);
}

std::string UserData::GetUniqueStringKey(std::string_view key) {
    return Store::Get().GetString(key);
}

void UserData::SetUniqueStringKey(std::string_view key, std::string value) {
    Store::Get().SetString(key, std::move(value));
}

}  // namespace tindrel
