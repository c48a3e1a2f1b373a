#pragma once

/// Dates and times as the store keeps them: "03/05/2025 14:07:09", the month first. The text names no zone and holds
/// no fraction of a second.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/wall_clock.h"

namespace tindrel {

std::string FormatTimeStamp(UtcTime time);
std::string FormatTimeStamp(LocalTime time);

/// Nothing for a text of another form, or a day or time that does not exist.
std::optional<UtcTime> ParseUtcStamp(std::string_view text);
std::optional<LocalTime> ParseLocalStamp(std::string_view text);

}  // namespace tindrel
