#pragma once

#include <optional>
#include <string>

#include "data/json_reader.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace tindrel {

/// Reads a packaged JSON file with `T::Read`. One that is missing or bad is logged by its name, and gives nothing.
template <class T>
std::optional<T> LoadDataAsset(const std::string& name) {
    const std::optional<std::string> text = Assets::Read(name);
    if (!text) return std::nullopt;
    try {
        return T::Read(JsonReader::Parse(*text, name));
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace tindrel
