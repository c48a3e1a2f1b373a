#include "engine/core/decimal.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace tindrel {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The digits from `at` on; returns how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& at) {
    const std::size_t first = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at - first;
}

/// Whether it spells a number at all. Its digits before the exponent tell whether that number is 0.
bool IsPlainDecimal(std::string_view text, bool& isZero) {
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::size_t first = at;
    std::size_t digits = SkipDigits(text, at);
    if (at < text.size() && text[at] == '.') digits += SkipDigits(text, ++at);
    if (digits == 0) return false;
    isZero = text.substr(first, at - first).find_first_not_of("0.") == std::string_view::npos;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        if (++at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (SkipDigits(text, at) == 0) return false;
    }
    return at == text.size();
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
    bool isZero = false;
    if (!IsPlainDecimal(text, isZero)) return std::nullopt;
    // Of a text in this form every library reads the same number, and the classic locale has '.' for its point.
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    double number = 0;
    stream >> number;
    if (stream.fail() || stream.peek() != std::istringstream::traits_type::eof()) return std::nullopt;
    // Too large a number fails the read or is infinite. Too small a one fails it in some libraries, and in others comes
    // out as 0 or with fewer digits: in all of them it is nothing.
    if (!isZero && !std::isnormal(number)) return std::nullopt;
    return number;
}

}  // namespace tindrel
