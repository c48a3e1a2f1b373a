#pragma once

#include <string_view>

#include "foundation/utils.h"

namespace tindrel::QuorvaneSDK {

enum class LogType { ERROR, ASSERT, WARNING, LOG, EXCEPTION };

namespace QV_Utils {

/// Writes the line with the SDK's prefix.
void Log(std::string_view message, LogType type = LogType::LOG);

/// True only for "true", in any letter case.
bool StringToBool(std::string_view text);

using Utils::BoolToInt;
using Utils::IntToBool;

}  // namespace QV_Utils
}  // namespace tindrel::QuorvaneSDK
