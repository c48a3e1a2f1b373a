#pragma once

#include "platform/attribution.h"
#include "platform/desktop/record.h"

namespace tindrel {

/// Attribution that stays on this machine: every install is organic, and whatever is reported goes to a sink.
class LocalAttribution : public Attribution {
public:
    explicit LocalAttribution(RecordSink sink) : _sink(std::move(sink)) {}

    void SetHost(const std::string& prefix, const std::string& hostName) override;
    std::string DeviceId() override;
    void RequestConversionData(Reply<const ConversionReport&> done) override;
    void SendEvent(const std::string& name, const AttributionValues& values) override;
    void StartAdRevenue() override { _reportsAdRevenue = true; }
    void LogAdRevenue(const AdRevenue& report) override;
    void EndRun() override { _reportsAdRevenue = false; }

protected:
    virtual ConversionReport Conversion() const;

private:
    RecordSink _sink;
    bool _reportsAdRevenue = false;
};

}  // namespace tindrel
