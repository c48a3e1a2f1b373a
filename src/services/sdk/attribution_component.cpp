/*
 * Requests the conversion data once, keeps the parsed values, and announces them when they carry a
 * status.
 */
#include "services/sdk/attribution_component.h"

#include "engine/core/log.h"
#include "platform/flat_json.h"
#include "platform/platform.h"

namespace tindrel {

std::string AttributionComponent::DeviceId() {
    return Platform::Attribution().DeviceId();
}

void AttributionComponent::OnStart() {
    Platform::Attribution().RequestConversionData({this, &AttributionComponent::OnConversionReport});
}

void AttributionComponent::OnConversionReport(const ConversionReport& report) {
    // A failed report carries its reason as text, so it is put in the `error` field and leaves
    // through the same check as unreadable data.
    FlatJson data = report.success ? FlatJson::Parse(report.text) : FlatJson{.error = report.text};
    if (!data.error.empty()) {
        Log::Warning("No conversion data: {}", data.error);
        return;
    }
    _conversionData = std::move(data.values);
    if (!_conversionData.contains("af_status")) return;
    // Set before the event, so a listener that asks `IsConversionDataReady` gets true.
    _isConversionDataReady = true;
    OnConversionDataReady.Raise();
}

}  // namespace tindrel
