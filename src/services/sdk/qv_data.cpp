/*
 * Answers remote values by looking the key up among the loaded defaults and then reading the
 * player store, with the default as fallback. Two values of the SDK's own, the display count and
 * the interstitial switch, go straight to the store.
 */
#include "services/sdk/qv_data.h"

#include <fmt/format.h>

#include "engine/core/store.h"
#include "services/sdk/analytics_manager.h"
#include "services/sdk/qv_config.h"
#include "services/sdk/qv_utils.h"

namespace tindrel::QuorvaneSDK {
namespace {

const RemoteConfigData* FindEntry(std::string_view key) {
    const Ref<AnalyticsManager> client = AnalyticsManager::Instance();
    // The client may not exist yet; that counts as a key not found.
    const RemoteConfigData* entry = client ? client->GetRemoteConfigData(key) : nullptr;
    if (!entry) QV_Utils::Log(fmt::format("Fetching Remote Config Data Key {} not found!", key), LogType::WARNING);
    return entry;
}

bool StoredFlag(std::string_view key, bool fallback) {
    return QV_Utils::IntToBool(Store::Get().GetInt(key, QV_Utils::BoolToInt(fallback)));
}

}  // namespace

int QV_Data::GetIntData(RemoteKey<int> key) {
    const RemoteConfigData* entry = FindEntry(key.Name());
    // A stored 45 wins over a default of 30. A default that is no whole number counts as 0, and an
    // unlisted key gives 0 even if the store holds a value.
    return entry ? Store::Get().GetInt(key.Name(), entry->DefaultAsInt().value_or(0)) : 0;
}

bool QV_Data::GetBoolData(RemoteKey<bool> key) {
    const RemoteConfigData* entry = FindEntry(key.Name());
    return entry && StoredFlag(key.Name(), QV_Utils::StringToBool(entry->defaultValue));
}

std::string QV_Data::GetStringData(RemoteKey<std::string> key) {
    const RemoteConfigData* entry = FindEntry(key.Name());
    return entry ? Store::Get().GetString(key.Name(), entry->defaultValue) : std::string();
}

int QV_Data::AFInterDisplayedTime() {
    return Store::Get().GetInt(QV_Config::AF_INTER_DISPLAYED_TIMES);
}

void QV_Data::SetAFInterDisplayedTime(int count) {
    Store::Get().SetInt(QV_Config::AF_INTER_DISPLAYED_TIMES, count);
}

bool QV_Data::MediationEnableAd() {
    // Counts as on until a value has been stored.
    return StoredFlag(QV_Config::MEDIATION_ENABLE_AD, true);
}

void QV_Data::SetMediationEnableAd(bool isEnabled) {
    Store::Get().SetInt(QV_Config::MEDIATION_ENABLE_AD, QV_Utils::BoolToInt(isEnabled));
}

}  // namespace tindrel::QuorvaneSDK
