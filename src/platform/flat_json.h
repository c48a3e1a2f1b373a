#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace tindrel {

/// A JSON object from outside, with each value as text: a string as it stands, and anything else as the JSON that
/// spells it. Keys that hold null are left out.
struct FlatJson {
    using Values = std::map<std::string, std::string, std::less<>>;

    static constexpr std::size_t MAX_BYTES = std::size_t{256} * 1024;
    static constexpr int MAX_DEPTH = 16;

    Values values;
    std::set<std::string> unquoted;  ///< The keys that hold a bare number, true or false.
    std::string error;               ///< Why there are no values; empty when the text was read.

    static FlatJson Parse(std::string_view text);
};

}  // namespace tindrel
