#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/decimal.h"

namespace tindrel {

/// Nothing unless the whole text is a number that a T can hold: a floating-point one in the form that ParseDecimal
/// reads.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    if constexpr (std::is_floating_point_v<T>) {
        const std::optional<double> number = ParseDecimal(text);
        return number ? std::optional<T>(static_cast<T>(*number)) : std::nullopt;
    } else {
        const char* end = text.data() + text.size();
        T number{};
        const std::from_chars_result result = std::from_chars(text.data(), end, number);
        if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
        return number;
    }
}

}  // namespace tindrel
