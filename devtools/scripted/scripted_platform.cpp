#include "scripted/scripted_platform.h"

#include <nlohmann/json.hpp>

namespace tindrel {
namespace {

RecordSink Into(std::vector<Record>& records) {
    return [&records](const Record& record) { records.push_back(record); };
}

}  // namespace

// The sinks refer to this object's own list, so a copy of the platform would go on writing into
// the original's.
ScriptedPlatform::ScriptedPlatform() : analytics(Into(records)), attribution(Into(records)) {}

void ScriptedPlatform::SetNetwork(bool on) {
    device.reachability = on ? Reachability::LOCAL_AREA_NETWORK : Reachability::NOT_REACHABLE;
}

std::vector<std::string> ScriptedPlatform::TakeEvents() {
    std::vector<std::string> lines;
    // Other kinds are passed over for good, yet stay in the list for Reported.
    for (; _taken < records.size(); ++_taken) {
        const Record& record = records[_taken];
        if (record.kind == Record::Kind::EVENT || record.kind == Record::Kind::ATTRIBUTION_EVENT) {
            lines.push_back(JsonLine(record.ToJson()));
        }
    }
    return lines;
}

std::vector<Record> ScriptedPlatform::Reported(Record::Kind kind, std::string_view name) const {
    std::vector<Record> found;
    std::ranges::copy_if(records, std::back_inserter(found), [&](const Record& record) {
        return record.kind == kind && (name.empty() || record.name == name);
    });
    return found;
}

std::string ScriptedPlatform::UserProperty(std::string_view name) const {
    const std::vector<Record> updates = Reported(Record::Kind::USER_PROPERTY, name);
    return updates.empty() ? std::string() : std::get<std::string>(updates.back().params.front().value);
}

void ScriptedPlatform::ForgetReported() {
    records.clear();
    // Left at 5, it would make TakeEvents skip the next five records.
    _taken = 0;
    ads.loads.clear();
    ads.shows.clear();
    consent.requests.clear();
    device.vibrations.clear();
    device.startedActivities.clear();
}

}  // namespace tindrel
