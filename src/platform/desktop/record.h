#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/analytics.h"

namespace tindrel {

/// One thing that the game reported to analytics or attribution.
struct Record {
    enum class Kind { EVENT, USER_PROPERTY, ATTRIBUTION_EVENT, AD_REVENUE, EXCEPTION };

    Kind kind = Kind::EVENT;
    std::string name;
    AnalyticsParams params;  ///< A user property has one, "value".

    bool operator==(const Record&) const = default;

    /// `{"name": ..., "params": {...}}`, the parameters in their order.
    nlohmann::ordered_json ToJson() const;
};

using RecordSink = std::function<void(const Record&)>;

/// On one line, with bytes that are not UTF-8 replaced.
std::string JsonLine(const nlohmann::ordered_json& value);

}  // namespace tindrel
