#include "platform/desktop/journal.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace tindrel {
namespace {

const char* NameOf(Record::Kind kind) {
    switch (kind) {
        case Record::Kind::EVENT: return "event";
        case Record::Kind::USER_PROPERTY: return "user_property";
        case Record::Kind::ATTRIBUTION_EVENT: return "attribution_event";
        case Record::Kind::AD_REVENUE: return "ad_revenue";
        case Record::Kind::EXCEPTION: return "exception";
    }
    return "";
}

std::string LineOf(const Record& record) {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    nlohmann::ordered_json line{{"time", now.time_since_epoch().count()}, {"kind", NameOf(record.kind)}};
    line.update(record.ToJson());
    return JsonLine(line) + '\n';
}

}  // namespace

void Journal::Append(const Record& record) {
    const std::string line = LineOf(record);
    if (!_open && !Open()) return;
    if (_size > 0 && _size + line.size() > _maxBytes && !Rotate()) return;
    // In one write, at once, so that the last lines before a crash are there.
    if (!_open->Append(line)) return Failed(_open->Refusal());
    _size += line.size();
    _isFailing = false;
}

bool Journal::Open() {
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    _open.emplace(_file, WrittenFile::Opening::ADD_TO);
    // A game killed in a write, or an earlier version on a full disk, may have left a part of a line.
    if (!_open->IsOpen() || !_open->EndAtWholeLine()) {
        Failed(_open->Refusal());
        return false;
    }
    _size = _open->Size();
    return true;
}

bool Journal::Rotate() {
    const std::filesystem::path older = std::filesystem::path(_file).concat(".1");
    // The older lines take the place of a file and of nothing else: a link or a fifo there stays as it is.
    std::error_code error;
    const std::filesystem::file_status there = std::filesystem::symlink_status(older, error);
    const bool isFree = !std::filesystem::exists(there) || std::filesystem::is_regular_file(there);
    if (isFree) std::filesystem::rename(_file, older, error);
    if (!isFree || error) {
        // It starts again where it is, so that the two never grow beyond twice the limit all the same.
        if (!_open->Empty()) {
            Failed(_open->Refusal());
            return false;
        }
    } else {
        _open.emplace(_file, WrittenFile::Opening::MAKE_NEW);
        if (!_open->IsOpen()) {
            Failed(_open->Refusal());
            return false;
        }
    }
    _size = 0;
    return true;
}

void Journal::Failed(const std::string& why) {
    if (!_isFailing) Log::Warning("Events cannot be written to {}: {}", _file.string(), why);
    _isFailing = true;
    _open.reset();
}

}  // namespace tindrel
