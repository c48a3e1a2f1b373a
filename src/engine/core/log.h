#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/service.h"

namespace tindrel {

enum class LogLevel { INFO, WARNING, ERROR };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// The game's log. Lines go to the sink of the running game, and to standard error outside of one.
class Log : public Service<Log> {
public:
    explicit Log(LogSink sink) : _sink(std::move(sink)) {}

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::INFO, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::WARNING, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::ERROR, format, fmt::make_format_args(args...));
    }

    static void Write(LogLevel level, std::string_view line);

    /// Also hands every line, of any run or of none, to `watcher`, on the thread that writes it. It is set before any
    /// game starts, and is the engine's one setting of the whole process: the tests watch for the lines that mean a
    /// fault of the program, and the game sets none.
    static void Watch(LogSink watcher);

    static void ToStandardError(LogLevel level, std::string_view line);

private:
    static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

    LogSink _sink;
};

}  // namespace tindrel
