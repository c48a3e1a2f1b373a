#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace tindrel {

/// Nothing unless the whole text is a number that a T can hold.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    const char* end = text.data() + text.size();
    T number{};
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

}  // namespace tindrel
