#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/json_reader.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"

/// The one way a packaged JSON file is read. A file that is not packaged gives nothing (`Assets` logs that); one that
/// is no JSON or fails its reader is told once in a game by its name, as `Assets` tells of any asset, and gives
/// nothing. Inside a file that reads, a list may leave out its bad entries one at a time, each of them reported, so
/// that one slip does not cost the rest.
namespace tindrel {

/// Where a reader's faults go: by default the error log.
using DataComplaint = void (*)(std::string_view message);

inline void LogDataError(std::string_view message) {
    Log::Error("{}", message);
}

/// Runs `read`. False when it threw a `DataError`, which is then reported.
template <class Read>
bool TryRead(const Read& read, DataComplaint complain = LogDataError) {
    try {
        read();
        return true;
    } catch (const DataError& error) {
        complain(error.what());
        return false;
    }
}

/// What `read` makes of each entry, leaving out those it refuses.
template <class Read>
auto ReadEachEntry(const std::vector<JsonReader>& entries, const Read& read, DataComplaint complain = LogDataError) {
    std::vector<std::invoke_result_t<const Read&, const JsonReader&>> kept;
    for (const JsonReader& entry : entries) {
        TryRead([&] { kept.push_back(read(entry)); }, complain);
    }
    return kept;
}

/// Tells once in a game, as for any asset, that the file cannot be used, for the reason that the error gives.
inline void ReportUnusable(const std::string& name, const DataError& error) {
    const std::string_view message = error.what();
    const std::string named = name + ": ";
    Assets::Report(name, message.starts_with(named) ? message.substr(named.size()) : message);
}

/// The packaged file `name` read with `read`. A fault of the whole file is told as `ReportUnusable` tells it.
template <class Read>
auto ReadDataFile(const std::string& name, const Read& read)
    -> std::optional<std::invoke_result_t<const Read&, const JsonReader&>> {
    const std::optional<std::string> text = Assets::Read(name);
    if (!text) return std::nullopt;
    try {
        return read(JsonReader::Parse(*text, name));
    } catch (const DataError& error) {
        ReportUnusable(name, error);
        return std::nullopt;
    }
}

template <class T>
std::optional<T> ReadDataFile(const std::string& name) {
    return ReadDataFile(name, T::Read);
}

}  // namespace tindrel
