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
    if (!_stream.is_open()) Open();
    if (_size > 0 && _size + line.size() > _maxBytes) Rotate();

    // Flushed at once, so that the last lines before a crash are there.
    const bool isWritten = static_cast<bool>(_stream << line << std::flush);
    if (isWritten) {
        _size += line.size();
    } else {
        _stream.close();
        if (!_isFailing) Log::Warning("Events cannot be written to {}", _file.string());
    }
    _isFailing = !isWritten;
}

void Journal::Open() {
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    _stream.open(_file, std::ios::binary | std::ios::app);
    _size = std::filesystem::file_size(_file, error);
    if (error) _size = 0;
}

void Journal::Rotate() {
    _stream.close();
    std::error_code error;
    std::filesystem::rename(_file, std::filesystem::path(_file).concat(".1"), error);
    _stream.open(_file, std::ios::binary | std::ios::trunc);
    _size = 0;
}

}  // namespace tindrel
