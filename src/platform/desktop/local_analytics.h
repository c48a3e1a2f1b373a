/*
 * Declares analytics whose reports go straight to a sink given at construction, with one flag that
 * decides how exceptions are named.
 */
#pragma once

#include "platform/analytics.h"
#include "platform/desktop/record.h"

namespace tindrel {

/// Analytics that stay on this machine: whatever is reported goes to a sink.
class LocalAnalytics : public Analytics {
public:
    explicit LocalAnalytics(RecordSink sink) : _sink(std::move(sink)) {}

    void CheckAndFixDependencies(Reply<DependencyStatus> done) override;
    void LogEvent(const std::string& name, const AnalyticsParams& params) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetSessionTimeout(std::chrono::seconds timeout) override;
    // Applies to exceptions reported from now on; records already sent keep their name.
    void SetUncaughtExceptionsFatal(bool fatal) override { _exceptionsAreFatal = fatal; }
    void ReportUncaughtException(const std::string& what) override;
    void StartSecondService() override;

protected:
    // Asked once for each check, when the check is called; a subclass overrides it to answer with
    // another status.
    virtual DependencyStatus Dependencies() const { return DependencyStatus::AVAILABLE; }

private:
    // Must hold a callable, since calling an empty std::function throws.
    RecordSink _sink;
    bool _exceptionsAreFatal = false;
};

}  // namespace tindrel
