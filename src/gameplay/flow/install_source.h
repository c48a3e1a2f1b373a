#pragma once

namespace tindrel {

class AttributionComponent;

/// Tells analytics where this install came from, once its conversion data is ready. The events go out once an install;
/// what is known of the source goes out at every launch.
void ReportInstallSource(const AttributionComponent& attribution);

}  // namespace tindrel
