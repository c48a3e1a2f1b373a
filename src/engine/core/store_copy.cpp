#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include <sqlite3.h>
#include <sys/stat.h>
#include <time.h>

#include "engine/core/assets.h"
#include "engine/core/store_database.h"
#include "engine/core/store_file.h"
#include "engine/core/store_names.h"
#include "engine/core/temporary_folder.h"

// Playing from a copy of a file that can be read but not written, and knowing whether the file is still what was
// copied.

namespace tindrel {

using namespace store_detail;

namespace fs = std::filesystem;

namespace {

std::int64_t Nanoseconds(const timespec& time) {
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

/// By the clock that the file system stamps its files with.
std::int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

}  // namespace

std::optional<Store::File::Stamp> Store::File::StampOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return Stamp{.device = status.st_dev,
                 .inode = status.st_ino,
                 .size = status.st_size,
                 .modified = Nanoseconds(status.st_mtim),
                 .changed = Nanoseconds(status.st_ctim)};
}

Store::File::Stamps Store::File::StampsNow() const {
    return {.file = StampOf(_path), .journal = StampOf(JournalPath())};
}

bool Store::File::Snapshot::AreStampsTrusted(std::int64_t now) const {
    // Well beyond the tick of any file system's clock that keeps nanoseconds, and of those that keep two seconds.
    constexpr std::int64_t TICK = 3'000'000'000;
    // A write sets both times to the tick of the clock that it falls in. So any later write changes a stamp whose times
    // differ (a program can date a file, but only the kernel sets the time of its change). One whose times are equal
    // stays as it was only under a write within its own tick, and every write since the read fell between the read and
    // now: a stamp from a tick before the read to a tick after now may hide one, and the file is read again. One well
    // ahead of the clock, of a file written while the clock was ahead, hides none until the clock comes near it.
    return std::ranges::none_of(std::array{stamps.file, stamps.journal}, [&](const std::optional<Stamp>& stamp) {
        return stamp && stamp->modified == stamp->changed && stamp->changed >= taken - TICK &&
               stamp->changed <= now + TICK;
    });
}

Store::File::Snapshot Store::File::Take() const {
    const fs::path journal = JournalPath();
    Snapshot taken{.stamps = StampsNow(), .taken = Now()};
    if (!HoldsSomething(_path) && IsFree(journal)) return taken;
    // A fifo would keep the read waiting. What is not a file where the journal would be is no journal.
    if (const std::optional<FileId> found = FileIdOf(_path); found && !found->isRegular) {
        throw std::runtime_error(_path.string() + " is not a file");
    }
    struct stat status {};
    std::optional<std::string> content = ReadFile(_path);
    if (!content || stat(_path.c_str(), &status) != 0) throw std::runtime_error("Cannot read " + _path.string());
    taken.device = status.st_dev;
    taken.inode = status.st_ino;
    taken.content = *std::move(content);
    // A journal that is not the file's own is no part of it.
    if (const std::optional<FileId> found = FileIdOf(journal); found && found->isRegular) {
        taken.journal = ReadFile(journal);
        if (!taken.journal) throw std::runtime_error("Cannot read " + journal.string());
        const JournalIs whose = WhoseJournalIn(taken.content, *taken.journal, found);
        if (whose == JournalIs::FOREIGN || whose == JournalIs::STRANDED) taken.journal.reset();
    }
    return taken;
}

bool Store::File::HasChanged() {
    if (StampsNow() == _copied->stamps && _copied->AreStampsTrusted(Now())) return false;
    const Snapshot taken = Take();
    if (!taken.HoldsTheSameAs(*_copied)) return true;
    // Still what was copied, as its stamps are now: once no write since could have left them as they are, they tell
    // without a read.
    _copied->stamps = taken.stamps;
    _copied->taken = taken.taken;
    return false;
}

Store::File::Values Store::File::ReadCopy() {
    Snapshot taken = Take();
    const TemporaryFolder copy;
    const fs::path file = copy.Path() / _path.filename();
    // A copy of the journal cut short would read as an older save.
    copy.Write(file.filename(), taken.content);
    if (taken.journal) copy.Write(fs::path(Journal(file)).filename(), *taken.journal);

    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    const std::unique_ptr<sqlite3, Close> database(opened);
    if (result != SQLITE_OK) throw DatabaseError(opened);
    Values values = ReadAll(opened);
    _copied = std::move(taken);
    return values;
}

}  // namespace tindrel
