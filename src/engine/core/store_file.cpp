#include "engine/core/store_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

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

bool HasContent(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return !error && size > 0;
}

fs::path FreeNameBeside(const fs::path& file) {
    std::error_code error;
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.corrupt-{}", file.string(), number);
        if (!fs::exists(name, error)) return name;
    }
}

}  // namespace

void Store::File::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

Store::File::~File() {
    _database.reset();
    if (_folderLock >= 0) close(_folderLock);
}

Store::File::Values Store::File::Load() {
    LockFolder();
    const bool existed = HasContent(_path);
    try {
        Open();
        Values values = ReadAll(_database.get());
        _blank = values.empty();
        return values;
    } catch (const DatabaseError& error) {
        if (error.IsInUse()) throw StoreInUse("Another copy of the game is using " + _path.string());
        if (error.IsCorruption()) {
            MoveAside(error.what());
            // Takes the lock on the new file.
            Save({}, {});
            return {};
        }
        Log::Error("Cannot open the saved game {}: {}", _path.string(), error.what());
        _database.reset();
    }
    if (!existed) return {};

    // A read-only folder, say: what was saved is played on, and saved once the file can be written again.
    try {
        Values values = ReadCopy();
        _blank = values.empty();
        Log::Info("Read the saved game from a copy of {}", _path.string());
        return values;
    } catch (const std::exception& error) {
        Log::Error("Cannot read a copy of the saved game either: {}", error.what());
        _unread = true;
        return {};
    }
}

bool Store::File::Save(const Values& values, const Keys& changed) {
    if (_unread) return false;
    try {
        if (!_database) Open();
        WriteAll(values, changed);
        if (std::exchange(_failing, false)) Log::Info("The game is being saved again");
        return true;
    } catch (const DatabaseError& error) {
        if (_database) sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        if (error.IsCorruption()) {
            MoveAside(error.what());
        } else if (!std::exchange(_failing, true)) {
            Log::Error("Cannot save the game to {}: {}; will keep trying", _path.string(), error.what());
        }
        return false;
    }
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

void Store::File::Open() {
    std::error_code ignored;
    fs::create_directories(_path.parent_path(), ignored);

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

Store::File::Values Store::File::ReadCopy() const {
    const TemporaryFolder copy;
    const fs::path file = copy.Path() / _path.filename();
    const fs::path journal = _path.string() + "-wal";
    fs::copy_file(_path, file);
    if (std::error_code error; fs::exists(journal, error)) fs::copy_file(journal, file.string() + "-wal");

    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    const std::unique_ptr<sqlite3, Close> database(opened);
    if (result != SQLITE_OK) throw DatabaseError(opened);
    return ReadAll(opened);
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

void Store::File::MoveAside(std::string_view reason) {
    // Closing would otherwise fold the journal into the file, and both should be kept as they were found.
    if (_database) sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    _database.reset();
    _blank = true;

    const fs::path aside = FreeNameBeside(_path);
    std::error_code error;
    fs::rename(_path, aside, error);
    if (error) {
        Log::Error("The saved game {} is corrupt ({}) and cannot be moved: {}", _path.string(), reason,
                   error.message());
        _unread = true;
        return;
    }
    fs::rename(_path.string() + "-wal", aside.string() + "-wal", error);
    Log::Error("The saved game is corrupt ({}); moved it to {}", reason, aside.string());
}

}  // namespace tindrel
