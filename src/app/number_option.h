#pragma once

/// The check of a command-line option that takes whole numbers from `least` to `most`, written in decimal. It refuses
/// any other word as "Value a is not a whole number" or "Value -1 not in range 0 to 9", and passes a number on without
/// leading zeros, so that it is not read as octal.

#include <charconv>
#include <concepts>
#include <limits>
#include <regex>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace tindrel {

template <std::integral Number>
CLI::Validator WholeNumber(Number least = std::numeric_limits<Number>::min(),
                           Number most = std::numeric_limits<Number>::max()) {
    const auto check = [least, most](std::string& word) -> std::string {
        static const std::regex DECIMAL("[+-]?[0-9]+");
        if (!std::regex_match(word, DECIMAL)) return fmt::format("Value {} is not a whole number", word);

        // An unsigned number takes no sign, so that a negative one is out of its range as one too large is.
        const char* begin = word.data() + (word.starts_with('+') ? 1 : 0);
        const char* end = word.data() + word.size();
        Number value{};
        const auto [stop, error] = std::from_chars(begin, end, value);
        if (error != std::errc{} || stop != end || value < least || value > most) {
            return fmt::format("Value {} not in range {} to {}", word, least, most);
        }
        word = std::to_string(value);
        return {};
    };
    // The help names the type already, and the range only where it is narrower than the type's.
    using Limits = std::numeric_limits<Number>;
    const bool isWhole = least == Limits::min() && most == Limits::max();
    const char* type = std::signed_integral<Number> ? "INT" : "UINT";
    return {check, isWhole ? "" : fmt::format("{} in [{} - {}]", type, least, most)};
}

}  // namespace tindrel
