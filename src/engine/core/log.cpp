/*
 * Formats log lines and hands each to the running game's sink, or to standard error without a
 * game, and then to the watcher if one is set.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace tindrel {
namespace {

// Built on first use, so it does not depend on the order in which globals are set up.
LogSink& Watcher() {
    static LogSink watcher;
    return watcher;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (!Exists()) {
        ToStandardError(level, line);
    } else if (const LogSink& sink = Get()._sink) {
        sink(level, line);
    }
    if (const LogSink& watcher = Watcher()) watcher(level, line);
}

void Log::Watch(LogSink watcher) {
    Watcher() = std::move(watcher);
}

void Log::ToStandardError(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::ERROR ? "error: " : level == LogLevel::WARNING ? "warning: " : "";
    // The length is passed along because a string_view need not end in NUL.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

}  // namespace tindrel
