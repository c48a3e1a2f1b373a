#pragma once

/// Numbers and names as text. All text is UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/type_name.h"

namespace tindrel::Utils {

/// At least two digits: "07".
std::string IntToString(int number);

/// Short enough for a counter: "999", "1.5K", "12.35M", "1.235B".
std::string FormatNumber(std::int64_t num);

/// Hours as whole minutes.
std::string HHToMM(float hour);

/// "NoSpaceView" gives "no_space_view".
std::string ToSnakeCase(std::string_view typeName);

template <class T>
std::string GetPopupName() {
    return ToSnakeCase(TypeName<T>());
}

/// Only ASCII letters change.
std::string ToLower(std::string_view text);

/// Letters without their accents, digits, and one underscore for each run of anything else between them.
std::string SanitizeItemName(std::string_view rawName);

/// With a capital first letter.
std::string FormatPath(std::string_view input);

/// With underscores for blanks; "null" for the empty text.
std::string FormatSimple(std::string_view input);

/// Letters and digits.
std::string GenerateRandomString(int length);

constexpr bool IsNullOrEmpty(std::string_view str) {
    return str.empty();
}

}  // namespace tindrel::Utils
