/*
 * Keeps attribution local: events and ad revenue become records for the sink, and conversion data
 * is a fixed answer delivered in the next pump. The device id lives in the store, so it is made
 * once and then reused.
 */
#include "platform/desktop/local_attribution.h"

#include <random>

#include "engine/core/log.h"
#include "engine/core/store.h"
#include "platform/platform.h"

namespace tindrel {
namespace {

constexpr char DEVICE_ID_KEY[] = "AttributionDeviceId";

// The values go after the parameters that the record already has.
Record WithValues(Record record, const AttributionValues& values) {
    for (const auto& [name, value] : values) record.params.push_back({name, value});
    return record;
}

}  // namespace

void LocalAttribution::SetHost(const std::string& prefix, const std::string& hostName) {
    Log::Info("[Attribution] Reports for {}{} stay on this machine", prefix, hostName);
}

std::string LocalAttribution::DeviceId() {
    Store& store = Store::Get();
    if (store.GetString(DEVICE_ID_KEY).empty()) {
        std::random_device entropy;
        // Each draw is padded to eight hex digits, so 0x2a becomes "0000002a" and two 32-bit draws
        // give 16 characters.
        store.SetString(DEVICE_ID_KEY, fmt::format("{:08x}{:08x}", entropy(), entropy()));
    }
    return store.GetString(DEVICE_ID_KEY);
}

void LocalAttribution::RequestConversionData(Reply<const ConversionReport&> done) {
    Platform::Post([done = std::move(done), report = Conversion()] { done(report); });
}

void LocalAttribution::SendEvent(const std::string& name, const AttributionValues& values) {
    _sink(WithValues({Record::Kind::ATTRIBUTION_EVENT, name}, values));
}

void LocalAttribution::LogAdRevenue(const AdRevenue& report) {
    // Revenue reported before StartAdRevenue, or after EndRun, is dropped.
    if (!_reportsAdRevenue) return;
    const AnalyticsParams params{{"network", report.network},
                                 {"network_type", report.networkType},
                                 {"revenue", report.revenue},
                                 {"currency", report.currency}};
    // The report's own values follow the four fixed ones. If one of them is also called
    // "currency", the record holds both, and Record::ToJson keeps the later.
    _sink(WithValues({Record::Kind::AD_REVENUE, "ad_revenue", params}, report.values));
}

ConversionReport LocalAttribution::Conversion() const {
    return {.text = R"({"af_status": "Organic"})"};
}

}  // namespace tindrel
