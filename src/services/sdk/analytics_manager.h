#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics.h"
#include "platform/remote_values.h"
#include "services/sdk/qv_remote_config.h"
#include "services/sdk/qv_singleton.h"

namespace tindrel::QuorvaneSDK {

/// The client of the analytics and remote-configuration service. From its start step it waits for the service, holding
/// back what is reported meanwhile; then it fetches the remote values and copies them into the player store, where
/// `QV_Data` reads them. If the service is unavailable, nothing is sent or fetched in this run.
///
/// It must sit on a node that outlasts scene loads.
class AnalyticsManager final : public QV_Singleton<AnalyticsManager> {
public:
    /// Once, when the service has become ready.
    static inline PerRun<Event<>> OnAnalyticsInitSuccess;

    /// With false when the first fetch faults, and with true after the copy.
    static inline PerRun<Event<bool>> OnRemoteConfigFetched;

    static bool IsReady() { return *_isReady; }
    static void SetIsReady(bool isReady) { *_isReady = isReady; }

    void LogEvent(const std::string& name);
    void SetUserProperty(const std::string& property, const std::string& value);

    /// The first entry of that name; null when there is none or the defaults are not loaded.
    const RemoteConfigData* GetRemoteConfigData(std::string_view key) const;

private:
    void OnStart() override;
    void OnDependenciesChecked(DependencyStatus status);
    void Initialize();
    void StartSessionTimers();

    void OnFirstFetchEnded(FetchOutcome outcome);
    void FetchAgain();
    void CopyRemoteValues();

    static inline PerRun<bool> _isReady;

    std::vector<std::string> _listTempEventAnalytics;
    std::vector<std::pair<std::string, std::string>> _listUserProperty;
    std::optional<QV_RemoteConfig> _remoteConfigData;
};

}  // namespace tindrel::QuorvaneSDK
