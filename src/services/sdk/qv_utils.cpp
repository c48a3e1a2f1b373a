/*
 * Log lines go to the engine's log under one fixed prefix, and text becomes a flag through a
 * comparison in lower case.
 */
#include "services/sdk/qv_utils.h"

#include "engine/core/log.h"
#include "foundation/text_utils.h"

namespace tindrel::QuorvaneSDK::QV_Utils {
namespace {

LogLevel LevelOf(LogType type) {
    if (type == LogType::LOG) return LogLevel::INFO;
    // ASSERT and EXCEPTION have no level of their own and are written as ERROR.
    return type == LogType::WARNING ? LogLevel::WARNING : LogLevel::ERROR;
}

}  // namespace

void Log(std::string_view message, LogType type) {
    tindrel::Log::Write(LevelOf(type), fmt::format("====> Quorvane SDK: {}", message));
}

bool StringToBool(std::string_view text) {
    return Utils::ToLower(text) == "true";
}

}  // namespace tindrel::QuorvaneSDK::QV_Utils
