#include "engine/core/store_file.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/store_database.h"
#include "engine/core/store_names.h"

namespace tindrel {

using namespace store_detail;

namespace fs = std::filesystem;

namespace {

/// What the path names is something other than a saved game or an empty file, and is left as it is.
class NotASavedGame : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one table of a saved game, as SQLite keeps its statement.
constexpr char TABLE[] = "CREATE TABLE store (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

/// Where the kernel finds the files that the process holds open, by their numbers.
constexpr std::string_view PROCESS_FILES = "/proc/self/fd/";

/// SQLite's own way to files, but with each name kept as it is given: its own would follow the links of a short name
/// under PROCESS_FILES, and make it whole again.
const sqlite3_vfs& AsNamed() {
    // SQLite keeps its ways to files for the whole process, so this is made once, and lasts as long.
    static const sqlite3_vfs* const registered = [] {
        static sqlite3_vfs asNamed = *sqlite3_vfs_find(nullptr);
        asNamed.zName = "tindrel-as-named";
        asNamed.xFullPathname = [](sqlite3_vfs*, const char* name, int room, char* whole) {
            const std::size_t length = std::strlen(name);
            if (name[0] != '/' || length >= static_cast<std::size_t>(room)) return SQLITE_CANTOPEN;
            std::memcpy(whole, name, length + 1);
            return SQLITE_OK;
        };
        sqlite3_vfs_register(&asNamed, 0);
        return &asNamed;
    }();
    return *registered;
}

/// Whether SQLite could save to the file: it, and its journal or else the folder that would hold one, take writes.
/// The kernel tells without a read, which opening it through SQLite would make of the whole journal.
bool CanBeWritten(const fs::path& file, const fs::path& journal) {
    const auto takesWrites = [](const fs::path& name) {
        return faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) == 0;
    };
    return takesWrites(file) && takesWrites(FileIdOf(journal) ? journal : journal.parent_path());
}

}  // namespace

void Store::File::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

Store::File::~File() {
    Leave();
    if (_fileFolder >= 0) close(_fileFolder);
    if (_fileLock >= 0) close(_fileLock);
    if (_folderLock >= 0) close(_folderLock);
}

Store::File::Values Store::File::Load() {
    LockFolder();
    const bool existed = HoldsSomething(_path);
    try {
        const bool isSaved = Connect();
        Values values = ReadAll(_database.get(), isSaved);
        Prepare();
        _blank = values.empty();
        return values;
    } catch (const NotASavedGame& error) {
        Log::Error("The saved game {} cannot be read, and is left as it is: {}", _path.string(), error.what());
        Disconnect(true);
        _unread = true;
        Tell(SaveTrouble::Kind::LEFT_ALONE);
        return {};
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
        Disconnect(true);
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
        // Another file has come to the path, or another journal beside it: this game's play never meets them.
        if (_database && !IsHeld()) KeepPlayBeside();
        if (!_database) {
            // The changes apply to what was copied, and to nothing else.
            if (_copied && HasChanged()) SaveBeside("has changed since it was read");
            Open();
        }
        // What the game itself has just written to it is no change from elsewhere.
        if (RecordJournal() && _copied) _copied = Take();
        WriteAll(values, changed);
        _copied.reset();
        if (std::exchange(_failing, false)) Log::Info("The game is being saved again");
        return true;
    } catch (const DatabaseError& error) {
        if (_database) sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        // Until a save goes through, each one looks again at what it would save to.
        if (_copied) Rewind();
        if (error.IsCorruption()) {
            // The play goes on in a new file, which the next save makes and writes whole.
            const SaveTrouble::Kind kind = SaveTrouble::Kind::MOVED_ASIDE_IN_PLAY;
            if (std::optional<fs::path> aside = MoveAside(error.what(), kind)) Tell(kind, *aside);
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
    if (_fileLock >= 0) {
        if (IsLocked()) return;
        close(std::exchange(_fileLock, -1));
    }
    // Opened to read, which a read-only mount allows too, and without waiting, which a fifo would. A new file is made
    // here, so that it is locked before another copy can reach it by another path.
    int file = open(_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0 && errno == ENOENT) file = open(_path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    // What cannot be opened cannot be read or saved to either, and says why then.
    if (file < 0) return;
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        throw NotASavedGame("it is not a file");
    }
    if (flock(file, LOCK_EX | LOCK_NB) == 0) {
        _fileLock = file;
        return;
    }
    const int error = errno;
    close(file);
    if (error == EWOULDBLOCK) throw StoreInUse("Another copy of the game is using " + _path.string());
}

bool Store::File::IsLocked() const {
    struct stat held {};
    const std::optional<FileId> named = FileIdOf(_path);
    return named && named->isRegular && _fileLock >= 0 && fstat(_fileLock, &held) == 0 &&
           named->device == held.st_dev && named->inode == held.st_ino;
}

bool Store::File::IsHeld() const {
    return IsLocked() && FileIdOf(JournalPath()) == _journal;
}

void Store::File::Open() {
    Connect();
    Prepare();
}

bool Store::File::Connect() {
    std::error_code ignored;
    fs::create_directories(_path.parent_path(), ignored);
    LockFile();
    // SQLite would wait for a fifo, and read a folder as no journal.
    if (const std::optional<FileId> journal = FileIdOf(JournalPath()); journal && !journal->isRegular) {
        throw DatabaseError(SQLITE_CANTOPEN, "its journal is not a file");
    }
    if (IsJournalForeign()) {
        try {
            SetJournalAside();
        } catch (const std::system_error& error) {
            throw DatabaseError(SQLITE_CANTOPEN, error.what());
        }
    }

    if (!CanBeWritten(ResolvedPath(), JournalPath())) throw DatabaseError(SQLITE_READONLY, "it cannot be written");

    _isJournalFound = FileIdOf(JournalPath()).has_value();
    sqlite3* opened = nullptr;
    const std::string name = ShortName();
    const int result = sqlite3_open_v2(name.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                       name.starts_with(PROCESS_FILES) ? AsNamed().zName : nullptr);
    std::unique_ptr<sqlite3, Close> database(opened);
    if (result != SQLITE_OK) throw DatabaseError(opened);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // In this mode the first access takes a lock that lasts until closing. That is the read of its tables, which
    // tells a saved game, or a file with none yet, from what is not ours to write.
    Execute(opened, "PRAGMA locking_mode = EXCLUSIVE");
    Statement tables(opened, "SELECT name, sql FROM sqlite_master WHERE type = 'table'");
    bool isEmpty = true;
    bool isSaved = false;
    while (tables.Step()) {
        isEmpty = false;
        isSaved = isSaved || (tables.Text(0) == "store" && tables.Text(1) == TABLE);
    }
    if (!isEmpty && !isSaved) throw NotASavedGame("it holds another program's tables");
    _database = std::move(database);
    _journal = FileIdOf(JournalPath());
    return isSaved;
}

void Store::File::Prepare() {
    Execute(_database.get(),
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    _journal = FileIdOf(JournalPath());
}

void Store::File::Disconnect(bool isJournalKept) {
    _database.reset();
    _isRecorded = false;
    if (!isJournalKept && _journal && FileIdOf(JournalPath()) == _journal) unlink(JournalPath().c_str());
    _journal.reset();
}

void Store::File::Rewind() {
    const std::optional<FileId> journal = _journal;
    Disconnect(true);
    if (!journal || FileIdOf(JournalPath()) != journal) return;
    // SQLite only adds to a journal that it has not folded in, so what was read is still all at its start.
    if (_copied->journal) {
        truncate(JournalPath().c_str(), static_cast<off_t>(_copied->journal->size()));
    } else {
        unlink(JournalPath().c_str());
    }
}

void Store::File::KeepPlayBeside() {
    // What was saved of this game is in the file and the journal that the connection holds open, whatever the path
    // names now. Left at its name, the journal would be taken for the new file's own.
    const std::unique_ptr<sqlite3, Close> played = std::move(_database);
    const std::optional<FileId> own = std::exchange(_journal, std::nullopt);
    if (own && FileIdOf(JournalPath()) == own) unlink(JournalPath().c_str());
    SaveBeside("was replaced while it was played");
    Open();
    sqlite3_backup* backup = sqlite3_backup_init(_database.get(), "main", played.get(), "main");
    if (!backup) throw DatabaseError(_database.get());
    const int copied = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (copied != SQLITE_DONE) throw DatabaseError(copied, "cannot copy the game that was played");
    // The copy brought the other file's record with it.
    _isRecorded = false;
    RecordJournal();
    _blank = false;
}

void Store::File::Leave() {
    if (!_database) return;
    if (!IsHeld()) {
        try {
            KeepPlayBeside();
        } catch (const std::exception& error) {
            Log::Error("Cannot keep the game that was played beside the saved game: {}", error.what());
            Disconnect(true);
            return;
        }
    }
    const bool isFolded = IsHeld() && sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                                                nullptr, nullptr) == SQLITE_OK;
    // A journal that could not be folded in is the file's still, to be read at the next launch.
    Disconnect(!isFolded);
}

std::string Store::File::ShortName() {
    const fs::path resolved = fs::absolute(ResolvedPath());
    if (_fileFolder >= 0) close(std::exchange(_fileFolder, -1));
    _fileFolder = open(resolved.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    std::string name = fmt::format("{}{}/{}", PROCESS_FILES, _fileFolder, resolved.filename().string());
    // Without the kernel's list, or the folder, the whole path is all there is.
    return _fileFolder >= 0 && access(name.c_str(), F_OK) == 0 ? name : resolved.string();
}

fs::path Store::File::ResolvedPath() const {
    std::error_code unresolved;
    fs::path resolved = fs::weakly_canonical(_path, unresolved);
    return unresolved ? _path : resolved;
}

fs::path Store::File::JournalPath() const {
    // SQLite keeps the journal beside the file that the links lead to, not beside the link.
    return Journal(ResolvedPath());
}

Store::File::Values Store::File::ReadAll(sqlite3* database, bool hasTable) {
    Statement check(database, "PRAGMA quick_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "it fails its integrity check");

    Values values;
    if (!hasTable) return values;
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

}  // namespace tindrel
