#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace tindrel {

/// Fails the running test on a log line that means a fault of the program. Every line that the tests' own games log
/// comes here, and so does what the programs that the tests start write to standard error.
void WatchLogLine(LogLevel level, std::string_view line);

}  // namespace tindrel
