#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace tindrel {

struct ConversionReport;

/// Asks the attribution service, at its start step, where this install came from, and keeps the answer.
class AttributionComponent final : public Component {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// The user property under which `DeviceId` is reported.
    static constexpr char DEVICE_ID_PROPERTY[] = "attribution_id";

    /// Once, when data with an "af_status" has arrived. In a run without such data, never.
    Event<> OnConversionDataReady;

    bool IsConversionDataReady() const { return _isConversionDataReady; }

    /// Each value as text. A key without a value is left out.
    const Values& ConversionData() const { return _conversionData; }

    /// The attribution service's id of this install.
    static std::string DeviceId();

private:
    void OnStart() override;
    void OnConversionReport(const ConversionReport& report);

    Values _conversionData;
    bool _isConversionDataReady = false;
};

}  // namespace tindrel
