/*
 * Builds display texts and identifiers from numbers and UTF-8 strings. The functions keep no state
 * between calls and return new strings. Those that must tell letters apart beyond ASCII first
 * decode the bytes into code points and look up their Unicode category; the others work on bytes
 * and leave multi-byte characters as they are.
 */
#include "foundation/text_utils.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/format.h>
#include <utf8proc.h>

#include "engine/core/random.h"

namespace tindrel::Utils {
namespace {

constexpr std::string_view CHARS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr int MAX_UTF8_BYTES = 4;
constexpr int MAX_DECOMPOSED_LENGTH = 4;
constexpr float MINUTES_PER_HOUR = 60;

// stepsPerUnit must be 10 to the power of decimals, and must divide unit evenly, for the remainder
// to read as the fraction.
struct Magnitude {
    std::uint64_t unit;
    int decimals;
    std::uint64_t stepsPerUnit;
    char letter;
};

/// Largest first.
constexpr Magnitude MAGNITUDES[] = {{1'000'000'000, 3, 1000, 'B'}, {1'000'000, 2, 100, 'M'}, {1'000, 1, 10, 'K'}};

/// A byte that belongs to no character reads as the replacement character.
std::u32string Decode(std::string_view text) {
    std::u32string points;
    while (!text.empty()) {
        utf8proc_int32_t point = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &point);
        points += length > 0 ? static_cast<char32_t>(point) : REPLACEMENT_CHARACTER;
        // Skipping one byte after a failure keeps the loop moving and lets decoding resume at the
        // next valid character.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return points;
}

void Append(std::string& text, utf8proc_int32_t point) {
    utf8proc_uint8_t bytes[MAX_UTF8_BYTES];
    text.append(bytes, bytes + utf8proc_encode_char(point, bytes));
}

std::u32string WithoutAccents(std::string_view text) {
    std::u32string bare;
    for (const char32_t point : Decode(text)) {
        utf8proc_int32_t parts[MAX_DECOMPOSED_LENGTH];
        const auto count = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(point), parts, MAX_DECOMPOSED_LENGTH,
                                                   UTF8PROC_DECOMPOSE, nullptr);
        // The count is negative on an error and can exceed the buffer when the result does not
        // fit, hence the clamp.
        for (const utf8proc_int32_t part : std::span(parts, std::clamp<int>(count, 0, MAX_DECOMPOSED_LENGTH))) {
            // Drops the combining marks: "é" splits into "e" and an accent, and only "e" stays. A
            // letter that has no decomposition, such as "đ", passes unchanged.
            if (utf8proc_category(part) != UTF8PROC_CATEGORY_MN) bare += static_cast<char32_t>(part);
        }
    }
    return bare;
}

bool IsAsciiLetterOrDigit(char32_t point) {
    // The range test must come first: narrowed to a char, U+0161 would pass for "a".
    return point <= U'z' && CHARS.find(static_cast<char>(point)) != CHARS.npos;
}

}  // namespace

std::string IntToString(int number) {
    return number > 9 ? std::to_string(number) : fmt::format("0{}", number);
}

std::string FormatNumber(std::int64_t num) {
    const auto bits = static_cast<std::uint64_t>(num);
    // Negating the unsigned value also works for the lowest 64-bit number, whose magnitude no
    // signed one can hold.
    const std::uint64_t size = num < 0 ? 0 - bits : bits;
    for (const Magnitude& magnitude : MAGNITUDES) {
        if (size < magnitude.unit) continue;
        const std::uint64_t step = magnitude.unit / magnitude.stepsPerUnit;
        // Rounds half up in whole steps: 1,250 has steps of 100, giving 13 and so "1.3K". The
        // padding below keeps 1,050,000 at "1.05M".
        const std::uint64_t steps = (size + step / 2) / step;
        std::string text = fmt::format("{}{}.{:0{}}", num < 0 ? "-" : "", steps / magnitude.stepsPerUnit,
                                       steps % magnitude.stepsPerUnit, magnitude.decimals);
        // The point stops the trimming, so 10,000 goes from "10.0" to "10." and ends as "10K".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.')) text.pop_back();
        return text + magnitude.letter;
    }
    return std::to_string(num);
}

std::string HHToMM(float hour) {
    return std::to_string(std::llrint(hour * MINUTES_PER_HOUR));
}

std::string ToSnakeCase(std::string_view typeName) {
    std::string snake;
    for (const char32_t character : Decode(typeName)) {
        const auto point = static_cast<utf8proc_int32_t>(character);
        const bool isUpper = utf8proc_category(point) == UTF8PROC_CATEGORY_LU;
        // Each capital after the start opens a new word, so "UIPanel" becomes "u_i_panel".
        if (isUpper && !snake.empty()) snake += '_';
        Append(snake, isUpper ? utf8proc_tolower(point) : point);
    }
    return snake;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Bytes of multi-byte characters lie outside A to Z and stay intact.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::string SanitizeItemName(std::string_view rawName) {
    std::string name;
    for (const char32_t point : WithoutAccents(rawName)) {
        if (IsAsciiLetterOrDigit(point)) {
            // A run of other characters becomes one underscore, with none at either end: " Café
            // Box!" gives "Cafe_Box". A name without usable characters comes out empty.
            name += static_cast<char>(point);
        } else if (!name.empty() && !name.ends_with('_')) {
            name += '_';
        }
    }
    if (name.ends_with('_')) name.pop_back();
    return name;
}

std::string FormatPath(std::string_view input) {
    std::string path(input);
    if (!path.empty() && path[0] >= 'a' && path[0] <= 'z') path[0] -= 'a' - 'A';
    return path;
}

std::string FormatSimple(std::string_view input) {
    if (input.empty()) return "null";
    std::string simple(input);
    std::ranges::replace(simple, ' ', '_');
    return simple;
}

std::string GenerateRandomString(int length) {
    std::string text;
    // Relies on Range leaving out its upper bound, since CHARS.size() is one past the last
    // character. A length of zero or less gives an empty text.
    for (int i = 0; i < length; ++i) text += CHARS[Random::Range(0, static_cast<int>(CHARS.size()))];
    return text;
}

}  // namespace tindrel::Utils
