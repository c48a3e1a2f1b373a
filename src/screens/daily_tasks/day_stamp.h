#pragma once

/// The moment at which a day's tasks were drawn, as the store keeps it: "2030-01-15T12:00:00.0000000+02:00".

#include <optional>
#include <string>

#include "engine/core/wall_clock.h"

namespace tindrel {

/// In the device's time zone.
std::string FormatDayStamp(UtcTime time);

/// The stamp's moment in the device's present time zone; one that names no zone is taken as local. The time of day
/// may be missing. Nothing for any other text.
std::optional<LocalTime> ParseDayStamp(const std::string& text);

}  // namespace tindrel
