#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/store_database.h"
#include "engine/core/store_file.h"
#include "engine/core/store_names.h"

// Which journal is the file's own, as the file itself records it.

namespace tindrel {

using namespace store_detail;

namespace {

/// In the header's application id, it marks a saved game whose user version names its own journal: SQLite records no
/// such pairing, and it must be read from the file's own bytes, without the journal in question, before SQLite opens
/// it. The store's table never shows it.
constexpr std::uint32_t APPLICATION_ID = 0x5464726C;
constexpr std::size_t HEADER = 100;
constexpr std::size_t USER_VERSION_AT = 60;
constexpr std::size_t APPLICATION_ID_AT = 68;
constexpr std::string_view SQLITE_MAGIC{"SQLite format 3\0", 16};

std::uint32_t BigEndianAt(const std::array<unsigned char, HEADER>& header, std::size_t at) {
    return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 | std::uint32_t{header[at + 2]} << 8 |
           header[at + 3];
}

/// What the file records of its journal, as 32 bits of the journal's device, inode and birth.
std::uint32_t MarkOf(const FileId& journal) {
    // FNV-1a, which is the same on every machine and at every run.
    std::uint32_t hash = 2166136261U;
    for (const std::uint64_t part :
         {std::uint64_t{journal.device}, std::uint64_t{journal.inode}, static_cast<std::uint64_t>(journal.born)}) {
        for (int byte = 0; byte < 8; ++byte) {
            hash = (hash ^ ((part >> (byte * 8)) & 0xFF)) * 16777619U;
        }
    }
    return hash;
}

}  // namespace

std::optional<std::uint32_t> Store::File::RecordedJournal() const {
    std::array<unsigned char, HEADER> header{};
    if (_fileLock < 0 || pread(_fileLock, header.data(), header.size(), 0) != static_cast<ssize_t>(header.size())) {
        return std::nullopt;
    }
    const bool isMarked = std::equal(SQLITE_MAGIC.begin(), SQLITE_MAGIC.end(), header.begin()) &&
                          BigEndianAt(header, APPLICATION_ID_AT) == APPLICATION_ID;
    if (!isMarked) return std::nullopt;
    return BigEndianAt(header, USER_VERSION_AT);
}

bool Store::File::IsJournalForeign() const {
    const std::optional<FileId> journal = FileIdOf(JournalPath());
    if (!journal) return false;
    const std::optional<std::uint32_t> recorded = RecordedJournal();
    return recorded && *recorded != MarkOf(*journal);
}

bool Store::File::RecordJournal() {
    if (_isRecorded || !_journal) return false;
    const std::uint32_t mark = MarkOf(*_journal);
    sqlite3* database = _database.get();
    bool isWritten = false;
    const auto read = [database](const char* pragma) {
        Statement statement(database, pragma);
        return statement.Step() ? static_cast<std::uint32_t>(statement.Integer(0)) : 0;
    };
    const bool isNamed = read("PRAGMA application_id") == APPLICATION_ID;
    const bool isVersion = read("PRAGMA user_version") == mark;
    if (!isNamed || !isVersion) {
        const std::string record =
            fmt::format("BEGIN; PRAGMA application_id = {}; PRAGMA user_version = {}; COMMIT",
                        static_cast<std::int32_t>(APPLICATION_ID), static_cast<std::int32_t>(mark));
        Execute(database, record.c_str());
        isWritten = true;
    }
    // In the file itself, before anything of the game's goes into the journal, so that a kill after it loses nothing.
    if (RecordedJournal() != mark) {
        if (sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
            throw DatabaseError(database);
        }
        isWritten = true;
    }
    _isRecorded = true;
    return isWritten;
}

}  // namespace tindrel
