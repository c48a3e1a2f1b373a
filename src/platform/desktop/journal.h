#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/written_file.h"
#include "platform/desktop/record.h"

namespace tindrel {

/// A file of records, one line of JSON each: `{time, kind, name, params}`, the time in Unix milliseconds. When it is
/// full it takes the place of the one before, "<name>.1", so the two never grow beyond twice the limit; where something
/// other than a file stands there, it stays, and the file starts again empty.
///
/// Each line is written whole or not at all, and a part of one that an earlier run left at the end is cut off before
/// the next. What cannot be written is dropped, with one log line for each spell of failures; what is at the name and
/// is not a regular file, a link or a fifo say, is left as it is.
class Journal {
public:
    static constexpr std::uintmax_t DEFAULT_MAX_BYTES = 1 << 20;

    explicit Journal(std::filesystem::path file, std::uintmax_t maxBytes = DEFAULT_MAX_BYTES)
        : _file(std::move(file)), _maxBytes(maxBytes) {}

    void Append(const Record& record);

private:
    /// Whether the file is open, at the end of its last whole line.
    bool Open();
    bool Rotate();
    void Failed(const std::string& why);

    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
    std::uintmax_t _size = 0;
    std::optional<WrittenFile> _open;  ///< None while it cannot be written.
    bool _isFailing = false;
};

}  // namespace tindrel
