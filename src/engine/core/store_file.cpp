#include "engine/core/store_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"

namespace tindrel {
namespace {

namespace fs = std::filesystem;

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& what) : std::runtime_error(what), _code(code) {}
    explicit DatabaseError(sqlite3* database) : DatabaseError(sqlite3_errcode(database), sqlite3_errmsg(database)) {}

    bool IsInUse() const { return _code == SQLITE_BUSY; }

    /// The statements are fixed, so a plain error means that the tables are not ours.
    bool IsCorruption() const { return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB || _code == SQLITE_ERROR; }

private:
    int _code;
};

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw DatabaseError(database);
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database) {
        Check(sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    /// False, and ready to run again, when there are no more rows.
    bool Step() {
        if (sqlite3_step(_statement) == SQLITE_ROW) return true;
        Check(sqlite3_reset(_statement));
        return false;
    }

    void Bind(int index, int value) { Check(sqlite3_bind_int(_statement, index, value)); }
    void Bind(int index, float value) { Check(sqlite3_bind_double(_statement, index, value)); }
    void Bind(int index, const std::string& text) {
        Check(sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
    }

    Store::Value Value(int column) const {
        switch (sqlite3_column_type(_statement, column)) {
            case SQLITE_INTEGER: return WholeNumber(column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(_statement, column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // SQLite stores that as null.
            default: return Text(column);
        }
    }

private:
    /// SQLite keeps 64 bits, which an int may not hold: those beyond it read as its nearest limit.
    int WholeNumber(int column) const {
        constexpr std::int64_t LOWEST = std::numeric_limits<int>::min();
        constexpr std::int64_t HIGHEST = std::numeric_limits<int>::max();
        return static_cast<int>(std::clamp<std::int64_t>(sqlite3_column_int64(_statement, column), LOWEST, HIGHEST));
    }

    void Check(int result) const {
        if (result != SQLITE_OK) throw DatabaseError(_database);
    }

    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

std::int64_t Nanoseconds(const timespec& time) {
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

/// By the clock that the file system stamps its files with.
std::int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

/// Not even a name in the folder. What cannot be looked at may be there.
bool IsFree(const fs::path& name) {
    struct stat status {};
    if (lstat(name.c_str(), &status) == 0) return false;
    if (errno == ENOENT) return true;
    throw std::system_error(errno, std::generic_category(), "Cannot look for " + name.string());
}

/// Something is there that is not an empty file: what a new game would be laid over. A size that cannot be read
/// counts as something.
bool HoldsSomething(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return false;
    return !fs::is_regular_file(status) || fs::file_size(file, error) != 0;
}

std::string Journal(const fs::path& file) {
    return file.string() + "-wal";
}

/// Hands `take` the names beside `file` of that kind, "player.db.corrupt-1", "player.db.corrupt-2"…, that are free
/// along with their journal's, until it gets one before anything else does.
template <class Take>
fs::path TakeNameBeside(const fs::path& file, std::string_view kind, Take take) {
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.{}-{}", file.string(), kind, number);
        if (!IsFree(name) || !IsFree(Journal(name))) continue;
        if (take(name)) return name;
        if (errno != EEXIST) throw std::system_error(errno, std::generic_category(), "Cannot make " + name.string());
    }
}

/// Renames, but never over another file.
bool RenameToFree(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // A file system that cannot promise it: the name was free a moment ago.
    if (errno == EINVAL) return std::rename(from.c_str(), to.c_str()) == 0;
    return false;
}

}  // namespace

void Store::File::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

Store::File::~File() {
    _database.reset();
    if (_fileLock >= 0) close(_fileLock);
    if (_folderLock >= 0) close(_folderLock);
}

Store::File::Values Store::File::Load() {
    LockFolder();
    const bool existed = HoldsSomething(_path);
    try {
        Open();
        Values values = ReadAll(_database.get());
        _blank = values.empty();
        return values;
    } catch (const DatabaseError& error) {
        if (error.IsInUse()) throw StoreInUse("Another copy of the game is using " + _path.string());
        if (error.IsCorruption()) {
            if (std::optional<fs::path> aside = MoveAside(error.what())) {
                Tell(SaveTrouble::Kind::MOVED_ASIDE, *aside);
                // Takes the lock on the new file.
                Save({}, {});
            } else {
                Tell(SaveTrouble::Kind::LEFT_ALONE);
            }
            return {};
        }
        Log::Error("Cannot open the saved game {}: {}", _path.string(), error.what());
        _database.reset();
    }
    if (!existed) {
        // What may come to be there before the file can be written was never read either.
        _copied = Snapshot{};
        return {};
    }

    // A read-only folder, say: what was saved is played on, and saved once the file can be written again.
    try {
        Values values = ReadCopy();
        _blank = values.empty();
        Log::Info("Read the saved game from a copy of {}", _path.string());
        return values;
    } catch (const std::exception& error) {
        Log::Error("Cannot read a copy of the saved game either: {}", error.what());
        _unread = true;
        Tell(SaveTrouble::Kind::LEFT_ALONE);
        return {};
    }
}

bool Store::File::Save(const Values& values, const Keys& changed) {
    if (_unread) return false;
    try {
        if (!_database) {
            // The changes apply to what was copied, and to nothing else.
            if (_copied && HasChanged()) SaveBeside();
            Open();
        }
        WriteAll(values, changed);
        _copied.reset();
        if (std::exchange(_failing, false)) Log::Info("The game is being saved again");
        return true;
    } catch (const DatabaseError& error) {
        if (_database) sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        // Until a save goes through, each one looks again at what it would save to.
        if (_copied) _database.reset();
        if (error.IsCorruption()) {
            MoveAside(error.what());
        } else if (!std::exchange(_failing, true)) {
            Log::Error("Cannot save the game to {}: {}; will keep trying", _path.string(), error.what());
        }
    } catch (const std::exception& error) {
        // Another copy has the file, or there is no room beside it.
        if (!std::exchange(_failing, true)) Log::Error("Cannot save the game: {}; will keep trying", error.what());
    }
    return false;
}

void Store::File::LockFolder() {
    std::error_code ignored;
    const fs::path folder = fs::absolute(_path, ignored).parent_path();
    fs::create_directories(folder, ignored);
    // Without a folder the file cannot be opened either, and says why.
    _folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_folderLock < 0 || flock(_folderLock, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    close(std::exchange(_folderLock, -1));
    if (error == EWOULDBLOCK) throw StoreInUse("Another copy of the game is using " + _path.string());
}

void Store::File::LockFile() {
    struct stat named {};
    struct stat held {};
    if (_fileLock >= 0) {
        const bool isSame = stat(_path.c_str(), &named) == 0 && fstat(_fileLock, &held) == 0 &&
                            named.st_dev == held.st_dev && named.st_ino == held.st_ino;
        if (isSame) return;
        close(std::exchange(_fileLock, -1));
    }
    // Opened to read, which a read-only mount allows too. A new file is made here, so that it is locked before another
    // copy can reach it by another path.
    int file = open(_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0 && errno == ENOENT) file = open(_path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    // What cannot be opened cannot be read or saved to either, and says why then.
    if (file < 0) return;
    if (flock(file, LOCK_EX | LOCK_NB) == 0) {
        _fileLock = file;
        return;
    }
    const int error = errno;
    close(file);
    if (error == EWOULDBLOCK) throw StoreInUse("Another copy of the game is using " + _path.string());
}

void Store::File::Open() {
    std::error_code ignored;
    fs::create_directories(_path.parent_path(), ignored);
    LockFile();

    sqlite3* opened = nullptr;
    const int result = sqlite3_open(fs::absolute(_path, ignored).c_str(), &opened);
    std::unique_ptr<sqlite3, Close> database(opened);
    if (result != SQLITE_OK) throw DatabaseError(opened);

    // In this mode the first access takes a lock that lasts until closing.
    Execute(opened,
            "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    _database = std::move(database);
}

fs::path Store::File::JournalPath() const {
    // SQLite keeps the journal beside the file that the links lead to, not beside the link.
    std::error_code unresolved;
    const fs::path resolved = fs::weakly_canonical(_path, unresolved);
    return Journal(unresolved ? _path : resolved);
}

Store::File::Stamps Store::File::StampsNow() const {
    const auto of = [](const fs::path& file) -> std::optional<Stamp> {
        struct stat status {};
        if (stat(file.c_str(), &status) != 0) return std::nullopt;
        return Stamp{.device = status.st_dev,
                     .inode = status.st_ino,
                     .size = status.st_size,
                     .modified = Nanoseconds(status.st_mtim),
                     .changed = Nanoseconds(status.st_ctim)};
    };
    return {.file = of(_path), .journal = of(JournalPath())};
}

bool Store::File::Snapshot::AreStampsTrusted() const {
    // Well beyond the tick of any file system's clock that keeps nanoseconds, and of those that keep two seconds.
    constexpr std::int64_t TICK = 3'000'000'000;
    std::int64_t latest = 0;
    for (const std::optional<Stamp>& stamp : {stamps.file, stamps.journal}) {
        if (stamp) latest = std::max({latest, stamp->modified, stamp->changed});
    }
    return taken - latest > TICK;
}

Store::File::Snapshot Store::File::Take() const {
    const fs::path journal = JournalPath();
    Snapshot taken{.stamps = StampsNow(), .taken = Now()};
    if (!HoldsSomething(_path) && IsFree(journal)) return taken;
    struct stat status {};
    std::optional<std::string> content = ReadFile(_path);
    if (!content || stat(_path.c_str(), &status) != 0) throw std::runtime_error("Cannot read " + _path.string());
    taken.device = status.st_dev;
    taken.inode = status.st_ino;
    taken.content = *std::move(content);
    if (!IsFree(journal)) {
        taken.journal = ReadFile(journal);
        if (!taken.journal) throw std::runtime_error("Cannot read " + journal.string());
    }
    return taken;
}

bool Store::File::HasChanged() {
    if (StampsNow() == _copied->stamps && _copied->AreStampsTrusted()) return false;
    const Snapshot taken = Take();
    if (!taken.HoldsTheSameAs(*_copied)) return true;
    // Still what was copied, as its stamps are now: once they are old enough, they tell without a read.
    _copied->stamps = taken.stamps;
    _copied->taken = taken.taken;
    return false;
}

Store::File::Values Store::File::ReadCopy() {
    Snapshot taken = Take();
    const TemporaryFolder copy;
    const fs::path file = copy.Path() / _path.filename();
    std::ofstream(file, std::ios::binary) << taken.content;
    if (taken.journal) std::ofstream(Journal(file), std::ios::binary) << *taken.journal;

    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    const std::unique_ptr<sqlite3, Close> database(opened);
    if (result != SQLITE_OK) throw DatabaseError(opened);
    Values values = ReadAll(opened);
    _copied = std::move(taken);
    return values;
}

void Store::File::SaveBeside() {
    const auto make = [](const fs::path& name) {
        const int made = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        return made >= 0 && close(made) == 0;
    };
    fs::path beside = TakeNameBeside(_path, "kept", make);
    Log::Error("The saved game {} has changed since it was read; saving this game to {}", _path.string(),
               beside.string());
    Tell(SaveTrouble::Kind::KEPT_BESIDE, beside);
    _path = std::move(beside);
    _copied.reset();
    _blank = true;
}

Store::File::Values Store::File::ReadAll(sqlite3* database) {
    Statement check(database, "PRAGMA quick_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "it fails its integrity check");

    Values values;
    Statement select(database, "SELECT key, value FROM store");
    while (select.Step()) values.emplace(select.Text(0), select.Value(1));
    return values;
}

void Store::File::WriteAll(const Values& values, const Keys& changed) {
    Execute(_database.get(), "BEGIN");
    Statement insert(_database.get(), "INSERT OR REPLACE INTO store VALUES (?, ?)");
    const auto write = [&insert](const Values::value_type& entry) {
        insert.Bind(1, entry.first);
        std::visit([&insert](const auto& value) { insert.Bind(2, value); }, entry.second);
        insert.Step();
    };
    if (_blank) {
        for (const auto& entry : values) write(entry);
    } else {
        for (const std::string& key : changed) write(*values.find(key));
    }
    Execute(_database.get(), "COMMIT");
    _blank = false;
}

std::optional<fs::path> Store::File::MoveAside(std::string_view reason) {
    // Closing would otherwise fold the journal into the file, and both should be kept as they were found.
    if (_database) sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    _database.reset();
    _blank = true;

    try {
        const fs::path aside =
            TakeNameBeside(_path, "corrupt", [this](const fs::path& name) { return RenameToFree(_path, name); });
        if (!RenameToFree(Journal(_path), Journal(aside)) && errno != ENOENT) {
            // A new file would take it for its own.
            Log::Error("Cannot move the corrupt saved game's journal: {}", std::strerror(errno));
            _unread = true;
        }
        Log::Error("The saved game is corrupt ({}); moved it to {}", reason, aside.string());
        return aside;
    } catch (const std::system_error& error) {
        Log::Error("The saved game {} is corrupt ({}) and cannot be moved: {}", _path.string(), reason, error.what());
        _unread = true;
        return std::nullopt;
    }
}

void Store::File::Tell(SaveTrouble::Kind kind, const fs::path& kept) {
    // Whoever reads it may not know where the game was started.
    const auto whole = [](const fs::path& path) {
        std::error_code ignored;
        return path.empty() ? path : fs::absolute(path, ignored).lexically_normal();
    };
    _trouble = SaveTrouble{.kind = kind, .file = whole(_path), .kept = whole(kept)};
}

}  // namespace tindrel
