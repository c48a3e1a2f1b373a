/*
 * Packs events, user properties and exceptions into records and hands each to the sink before the
 * call returns. The session timeout and the second service only write a log line.
 */
#include "platform/desktop/local_analytics.h"

#include "engine/core/log.h"
#include "platform/platform.h"

namespace tindrel {

void LocalAnalytics::CheckAndFixDependencies(Reply<DependencyStatus> done) {
    // The status is taken now, but the reply runs in the next pump and so never inside this call.
    Platform::Post([done = std::move(done), status = Dependencies()] { done(status); });
}

void LocalAnalytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
    _sink({Record::Kind::EVENT, name, params});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    _sink({Record::Kind::USER_PROPERTY, name, {{"value", value}}});
}

void LocalAnalytics::SetSessionTimeout(std::chrono::seconds timeout) {
    Log::Info("[Analytics] A session ends after {} s away", timeout.count());
}

void LocalAnalytics::ReportUncaughtException(const std::string& what) {
    // The severity becomes the record's name, and the message its one parameter.
    _sink({Record::Kind::EXCEPTION, _exceptionsAreFatal ? "fatal" : "non_fatal", {{"what", what}}});
}

void LocalAnalytics::StartSecondService() {
    Log::Info("[Analytics] The second service gathers nothing on a desktop");
}

}  // namespace tindrel
