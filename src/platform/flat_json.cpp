/*
 * Flattens one JSON object into text values, refusing input that is too large or too deep.
 */
#include "platform/flat_json.h"

#include <nlohmann/json.hpp>

namespace tindrel {

FlatJson FlatJson::Parse(std::string_view text) {
    if (text.size() > MAX_BYTES) return {.error = "the text is too large"};

    bool isTooDeep = false;
    const auto keepShallow = [&isTooDeep](int depth, nlohmann::json::parse_event_t, const nlohmann::json&) {
        isTooDeep = isTooDeep || depth > MAX_DEPTH;
        return !isTooDeep;
    };
    const auto object = nlohmann::json::parse(text, keepShallow, /*allow_exceptions=*/false);
    // Checked first, because the callback then discards the root too, which would read as not an
    // object. Syntax errors end in the next check, as parsing does not throw.
    if (isTooDeep) return {.error = "the JSON is nested too deeply"};
    if (!object.is_object()) return {.error = "the text is not a JSON object"};

    FlatJson flat;
    for (const auto& [key, value] : object.items()) {
        // 5 and "5" both become the text 5; only the bare one is listed in unquoted.
        if (!value.is_null()) flat.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        if (value.is_number() || value.is_boolean()) flat.unquoted.insert(key);
    }
    return flat;
}

}  // namespace tindrel
