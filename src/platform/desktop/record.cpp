/*
 * Turns a record into ordered JSON, without its kind, and JSON into text.
 */
#include "platform/desktop/record.h"

#include <nlohmann/json.hpp>

namespace tindrel {

nlohmann::ordered_json Record::ToJson() const {
    auto values = nlohmann::ordered_json::object();
    for (const AnalyticsParam& param : params) {
        // A repeated name keeps its first place but takes the last value.
        std::visit([&](const auto& value) { values[param.name] = value; }, param.value);
    }
    return {{"name", name}, {"params", std::move(values)}};
}

std::string JsonLine(const nlohmann::ordered_json& value) {
    constexpr int ONE_LINE = -1;
    // The default error handler would throw on invalid UTF-8.
    return value.dump(ONE_LINE, ' ', /*ensure_ascii=*/false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace tindrel
