#pragma once

/// Tolerant JSON for the records that arrive as remote values. A record takes part through nlohmann's `from_json` and
/// `to_json`. A failure is one warning in the log and an empty answer.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace tindrel::Utils {

template <class T>
std::optional<T> FromJson(std::string_view jsonString) {
    if (jsonString.empty()) {
        Log::Warning("FromJson<{}>: input string is null or empty", TypeName<T>());
        return std::nullopt;
    }
    try {
        const nlohmann::json parsed = nlohmann::json::parse(jsonString);
        if (!parsed.is_null()) return parsed.get<T>();
        Log::Warning("FromJson<{}>: failed to parse JSON (result is null)", TypeName<T>());
    } catch (const std::exception& error) {
        Log::Warning("FromJson<{}>: exception while parsing JSON\n{}", TypeName<T>(), error.what());
    }
    return std::nullopt;
}

template <class T>
std::string ToJson(const T* data, bool prettyPrint = false) {
    constexpr int INDENT = 4;
    constexpr int ONE_LINE = -1;
    if (!data) {
        Log::Warning("ToJson<{}>: input data is null", TypeName<T>());
        return {};
    }
    try {
        return nlohmann::json(*data).dump(prettyPrint ? INDENT : ONE_LINE);
    } catch (const std::exception& error) {
        Log::Warning("ToJson<{}>: exception while converting to JSON\n{}", TypeName<T>(), error.what());
        return {};
    }
}

}  // namespace tindrel::Utils
