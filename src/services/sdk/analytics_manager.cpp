/*
 * Brings up the analytics service, then fetches the remote values twice and copies them into the
 * store. `OnStart` loads the list of known keys and has the dependencies checked; only an
 * available service leads on to `Initialize`. Until then events and user properties wait in two
 * lists, which `Initialize` empties. The first fetch, however it ends, starts the second, and the
 * activation after the second is what runs the copy and tells the listeners.
 */
#include "services/sdk/analytics_manager.h"

#include "engine/core/log.h"
#include "engine/core/store.h"
#include "foundation/event_manager.h"
#include "foundation/time_stamp.h"
#include "platform/platform.h"
#include "services/sdk/qv_data.h"
#include "services/sdk/qv_utils.h"
#include "services/sdk/sdk_manager.h"

namespace tindrel::QuorvaneSDK {
namespace {

constexpr std::chrono::minutes SESSION_TIMEOUT{30};
constexpr std::chrono::seconds NO_CACHE{0};
constexpr int SESSION_MARK_MINUTES[] = {2, 5, 10, 15, 20, 30};
constexpr double SECONDS_PER_MINUTE = 60;
constexpr char NO_DEFAULTS[] = "Remote Config not set";

template <class T>
void LogCopied(const std::string& key, const T& value, std::string_view type) {
    Log::Info("Remote Config fetch success! variable: {}, value: {}, type {}", key, value, type);
}

/// Each copies the service's value of the key into the store at the key's own type, and is false, with the store left
/// as it was, when the value is not of that type. The value logged is read back as the game would read it.
bool CopyValue(RemoteKey<bool> key) {
    const std::string name(key.Name());
    const std::optional<bool> flag = Platform::RemoteValues().Boolean(name);
    if (!flag) return false;
    // Kept as a number, the same form in which `CheckQC` seeds its switch.
    Store::Get().SetInt(name, QV_Utils::BoolToInt(*flag));
    LogCopied(name, QV_Data::GetBoolData(key), "Boolean");
    return true;
}

bool CopyValue(RemoteKey<int> key) {
    const std::string name(key.Name());
    const std::optional<double> number = Platform::RemoteValues().Number(name);
    if (!number) return false;
    // The service gives numbers as doubles; the fraction is dropped, so 2.9 is stored as 2.
    Store::Get().SetInt(name, Utils::TruncateToInt(*number));
    LogCopied(name, QV_Data::GetIntData(key), "Number");
    return true;
}

bool CopyValue(RemoteKey<std::string> key) {
    const std::string name(key.Name());
    const std::optional<std::string> text = Platform::RemoteValues().Text(name);
    if (!text) return false;
    Store::Get().SetString(name, *text);
    LogCopied(name, QV_Data::GetStringData(key), "String");
    return true;
}

void LogUnsuccessfulFetch(const FetchInfo& info) {
    if (info.status == FetchInfo::Status::PENDING) {
        Log::Info("Latest Fetch call still pending.");
    } else if (info.failureReason == FetchInfo::FailureReason::THROTTLED) {
        Log::Info("Fetch throttled until {}", FormatTimeStamp(info.throttledEndTime));
    } else if (info.failureReason == FetchInfo::FailureReason::ERROR) {
        Log::Info("Fetch failed for unknown reason");
    }
}

}  // namespace

void AnalyticsManager::LogEvent(const std::string& name) {
    if (!IsReady()) {
        _listTempEventAnalytics.push_back(name);
        return;
    }
    Platform::Analytics().LogEvent(name, {});
    Log::Info("Analytics event: {}", name);
}

void AnalyticsManager::SetUserProperty(const std::string& property, const std::string& value) {
    if (IsReady()) {
        Platform::Analytics().SetUserProperty(property, value);
    } else {
        _listUserProperty.emplace_back(property, value);
    }
}

// The pointer leads into `_remoteConfigData` and holds only as long as that is not loaded anew.
const RemoteConfigData* AnalyticsManager::GetRemoteConfigData(std::string_view key) const {
    if (!_remoteConfigData) return nullptr;
    const auto& entries = _remoteConfigData->Data();
    const auto found = std::ranges::find(entries, key, &RemoteConfigData::variableName);
    return found == entries.end() ? nullptr : &*found;
}

void AnalyticsManager::OnStart() {
    SetIsReady(false);
    _remoteConfigData = QV_RemoteConfig::Load(QV_RemoteConfig::RESOURCE);
    // Missing defaults do not stop analytics, but `CopyRemoteValues` then has no keys to go
    // through and ends without raising its events.
    if (_remoteConfigData) {
        QV_Utils::Log("Remote Config setup success");
    } else {
        QV_Utils::Log(NO_DEFAULTS, LogType::WARNING);
    }
    Platform::Analytics().CheckAndFixDependencies({this, &AnalyticsManager::OnDependenciesChecked});
}

void AnalyticsManager::OnDependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::AVAILABLE) {
        QV_Utils::Log("Analytics dependency status: unavailable", LogType::WARNING);
        return;
    }
    Initialize();
    StartSessionTimers();
    // Raised after `Initialize`, so listeners find `IsReady` true and their reports are sent
    // instead of queued.
    OnAnalyticsInitSuccess->Raise();
    Log::Info("Analytics initialised");
    Platform::Analytics().SetUncaughtExceptionsFatal(true);
}

void AnalyticsManager::Initialize() {
    // Must come before the lists are emptied: `SetUserProperty` looks at this flag and would queue
    // each property again.
    SetIsReady(true);
    for (const std::string& name : std::exchange(_listTempEventAnalytics, {})) SDKManager::AddTrackingEvent(name);
    Platform::RemoteValues().SetDefaults({{"draw_theme", "1"}});
    Platform::Analytics().SetSessionTimeout(SESSION_TIMEOUT);
    Log::Info("Fetching data...");
    Platform::RemoteValues().Fetch(NO_CACHE, {this, &AnalyticsManager::OnFirstFetchEnded});
    for (const auto& [property, value] : std::exchange(_listUserProperty, {})) SetUserProperty(property, value);
}

// The marks count from the moment the service is ready, not from the launch. The mark 5 becomes a
// timer of 300 seconds that reports "session_5m".
void AnalyticsManager::StartSessionTimers() {
    for (const int minutes : SESSION_MARK_MINUTES) {
        After(Seconds(minutes * SECONDS_PER_MINUTE),
              [minutes] { SDKManager::AddTrackingEvent(fmt::format("session_{}m", minutes)); });
    }
}

void AnalyticsManager::OnFirstFetchEnded(FetchOutcome outcome) {
    // A fault does not end the sequence: the second fetch still follows, so listeners may hear
    // false first and true later.
    if (outcome == FetchOutcome::FAULTED) OnRemoteConfigFetched->Raise(false);

    const FetchInfo info = Platform::RemoteValues().LastFetch();
    if (info.status == FetchInfo::Status::SUCCESS) {
        const auto logActivated = [info] {
            Log::Info("Remote data loaded and ready (last fetch time {}).", FormatTimeStamp(info.fetchTime));
        };
        // This activation only logs. The copy into the store waits for the second fetch, which
        // starts below without waiting for this.
        Platform::RemoteValues().Activate({this, logActivated});
    } else {
        LogUnsuccessfulFetch(info);
    }
    FetchAgain();
}

void AnalyticsManager::FetchAgain() {
    Log::Info("==========> Get Remote Config");
    // The outcome is ignored: after a failed second fetch, whatever values the service holds are
    // still activated and copied. So true from `OnRemoteConfigFetched` means that the copy has
    // run, not that this fetch succeeded.
    const auto activate = [this](FetchOutcome) {
        Platform::RemoteValues().Activate({this, &AnalyticsManager::CopyRemoteValues});
    };
    Platform::RemoteValues().Fetch(NO_CACHE, {this, activate});
}

void AnalyticsManager::CopyRemoteValues() {
    if (!_remoteConfigData) {
        QV_Utils::Log(NO_DEFAULTS, LogType::WARNING);
        return;
    }
    // The type of each key picks the `CopyValue` overload. A key the service does not hold keeps
    // its stored value without a warning; one that holds the text "abc" where a number is due
    // keeps it too, but is logged.
    _remoteConfigData->ForEachKey([](auto key) {
        const std::string name(key.Name());
        if (Platform::RemoteValues().Holds(name) && !CopyValue(key)) {
            QV_Utils::Log(fmt::format("Remote value {} is of the wrong type", name), LogType::WARNING);
        }
    });
    // Raised after the whole loop, so that a listener such as `CheckQC` reads the new values from
    // the store.
    OnRemoteConfigFetched->Raise(true);
    EventManager::OnRemoteFetched->Raise();
}

}  // namespace tindrel::QuorvaneSDK
