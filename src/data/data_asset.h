#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "data/json_reader.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace tindrel {

/// Reads a packaged JSON file with `read`. One that is missing or bad is logged by its name, and gives nothing.
template <class Read>
auto LoadDataAsset(const std::string& name, const Read& read)
    -> std::optional<std::invoke_result_t<const Read&, const JsonReader&>> {
    const std::optional<std::string> text = Assets::Read(name);
    if (!text) return std::nullopt;
    try {
        return read(JsonReader::Parse(*text, name));
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

template <class T>
std::optional<T> LoadDataAsset(const std::string& name) {
    return LoadDataAsset(name, T::Read);
}

}  // namespace tindrel
