#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/desktop/record.h"

namespace tindrel {

/// A file of records, one line of JSON each: `{time, kind, name, params}`, the time in Unix milliseconds. When it is
/// full it takes the place of the one before, "<name>.1", so the two never grow beyond twice the limit.
///
/// What cannot be written is dropped, with one log line for each spell of failures.
class Journal {
public:
    static constexpr std::uintmax_t DEFAULT_MAX_BYTES = 1 << 20;

    explicit Journal(std::filesystem::path file, std::uintmax_t maxBytes = DEFAULT_MAX_BYTES)
        : _file(std::move(file)), _maxBytes(maxBytes) {}

    void Append(const Record& record);

private:
    void Open();
    void Rotate();

    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
    std::uintmax_t _size = 0;
    std::ofstream _stream;
    bool _isFailing = false;
};

}  // namespace tindrel
