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

/// What is not a file stands where SQLite would keep a journal of the save: it would wait on a fifo, and take a folder
/// for no journal.
class InTheWayError : public std::runtime_error {
public:
    explicit InTheWayError(fs::path thing)
        : std::runtime_error(thing.string() + " is in the way of its journal"), _thing(std::move(thing)) {}

    const fs::path& Thing() const { return _thing; }

private:
    fs::path _thing;
};

/// SQLite's header, at the start of every saved game.
constexpr std::size_t HEADER = 100;

/// Once the journal holds that many pages, as SQLite's own checkpoints would, it is folded into the file.
constexpr int FOLD_PAGES = 1000;

/// Whether SQLite could save to the file: it, and its journal or else the folder that would hold one, take writes.
/// The kernel tells without a read, which opening it through SQLite would make of the whole journal.
bool CanBeWritten(const fs::path& file, const fs::path& journal) {
    const auto takesWrites = [](const fs::path& name) {
        return faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) == 0;
    };
    return takesWrites(file) && takesWrites(FileIdOf(journal) ? journal : journal.parent_path());
}

/// A file of the player's that an earlier version made for all to read is the player's alone from now on. A refusal is
/// no fault: the file is played as it is.
void KeepToPlayer(int file, const fs::path& name) {
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid() ||
        (status.st_mode & (S_IRWXG | S_IRWXO)) == 0) {
        return;
    }
    if (fchmod(file, status.st_mode & S_IRWXU) != 0) {
        Log::Info("Cannot make {} the player's alone: {}", name.string(), std::strerror(errno));
    }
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
    if (_folderLock >= 0) RemoveUnwritten();
    const bool existed = HoldsSomething(_path);
    try {
        const bool isSaved = Connect();
        Values values = ReadAll(_database.get(), isSaved);
        Prepare();
        _blank = values.empty();
        return values;
    } catch (const InTheWayError& error) {
        Log::Error("The saved game {} cannot be saved to: {}", _path.string(), error.what());
        Disconnect(true);
        Tell(SaveTrouble::Kind::IN_THE_WAY, {}, error.Thing());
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
        if (_copied) {
            // What the game itself writes to it to begin the journal is no change from elsewhere, whether it all goes
            // through or not: a fold may already be in the file.
            try {
                BeginJournal();
            } catch (const DatabaseError&) {
                _copied = Take();
                throw;
            }
            _copied = Take();
        } else {
            BeginJournal();
        }
        WriteAll(values, changed);
        _copied.reset();
        FoldIfGrown();
        if (std::exchange(_failing, false)) Log::Info("The game is being saved again");
        return true;
    } catch (const DatabaseError& error) {
        if (_database) sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        // What a save that failed wrote to the journal is the game's own.
        LeftJournal();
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
        // SQLite gives each journal that it makes the file's mode.
        KeepToPlayer(file, _path);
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

bool Store::File::IsHeld() {
    return IsLocked() && FileIdOf(JournalPath()) == _journal && IsAsLeft();
}

bool Store::File::IsAsLeft() {
    if (!_asLeft) return false;
    const AsLeft now = HowItIs();
    if (now == *_asLeft) return true;
    // Only its time of change has moved, as a change of its mode or a new link to it moves it: its bytes tell whether
    // it was written to as well.
    AsLeft touched = *_asLeft;
    touched.changed = now.changed;
    if (touched != now || !HoldsWhatItsTokenHashes()) return false;
    _asLeft = now;
    return true;
}

Store::File::AsLeft Store::File::HowItIs() const {
    struct stat status {};
    AsLeft now;
    if (fstat(_fileLock, &status) != 0) return now;
    now.size = status.st_size;
    now.modified = std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
    now.changed = std::int64_t{status.st_ctim.tv_sec} * 1'000'000'000 + status.st_ctim.tv_nsec;
    now.header.resize(HEADER);
    const ssize_t read = pread(_fileLock, now.header.data(), now.header.size(), 0);
    now.header.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    now.journal = StampOf(JournalPath());
    return now;
}

bool Store::File::IsJournalAsLeft() const {
    return _asLeft && _asLeft->journal == StampOf(JournalPath());
}

void Store::File::LeftJournal() {
    if (_asLeft) _asLeft->journal = StampOf(JournalPath());
}

void Store::File::Open() {
    Connect();
    Prepare();
}

bool Store::File::Connect() {
    std::error_code ignored;
    fs::create_directories(_path.parent_path(), ignored);
    LockFile();
    if (std::optional<fs::path> thing = InTheWay()) throw InTheWayError(*std::move(thing));
    if (!CanBeWritten(ResolvedPath(), JournalPath())) throw DatabaseError(SQLITE_READONLY, "it cannot be written");
    try {
        const JournalIs journal = WhoseJournal();
        if (journal == JournalIs::FOREIGN) SetJournalAside(JournalPath());
        // The play that it holds is kept, as where no copy of it could be made.
        if (journal == JournalIs::STRANDED) SetJournalAside(JournalPath(), SaveTrouble::Kind::UNKEPT);
        if (IsRollbackForeign()) SetJournalAside(RollbackPath());
    } catch (const std::system_error& error) {
        throw DatabaseError(SQLITE_CANTOPEN, error.what());
    }

    // What is left beside the file now is its own journal, which holds the same play.
    if (const int journal = open(JournalPath().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); journal >= 0) {
        KeepToPlayer(journal, JournalPath());
        close(journal);
    }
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
    _asLeft = HowItIs();
    // Even a journal that is the file's own is folded in before the first save: only then is its first frame sure to be
    // the record of tokens, whatever SQLite made of the journal that it took up.
    _isBegun = false;
    return isSaved;
}

void Store::File::Prepare() {
    try {
        Execute(_database.get(),
                "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    } catch (const DatabaseError&) {
        // The switch of a new file to WAL writes its first page, whole or not.
        _asLeft = HowItIs();
        throw;
    }
    // Only the store folds the journal in, since the next one must begin with the file's tokens.
    sqlite3_wal_hook(
        _database.get(),
        [](void* journalPages, sqlite3*, const char*, int pages) {
            *static_cast<int*>(journalPages) = pages;
            return SQLITE_OK;
        },
        &_journalPages);
    _journal = FileIdOf(JournalPath());
    _asLeft = HowItIs();
}

void Store::File::FoldIfGrown() {
    if (_journalPages < FOLD_PAGES || !IsHeld()) return;
    // A fold that fails may have put all of the journal in the file, and SQLite would then begin the next journal with
    // the next save: so the next save begins it first, however this ends.
    _isBegun = false;
    try {
        BeginJournal();
    } catch (const DatabaseError& error) {
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        LeftJournal();
        Log::Error("Cannot fold the journal into the saved game {}: {}", _path.string(), error.what());
    }
}

void Store::File::Disconnect(bool isJournalKept) {
    _database.reset();
    _isBegun = false;
    _asLeft.reset();
    _journalPages = 0;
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
    // What was saved of this game is in the connection's file and journal, whatever the path names now, but the file
    // may hold another's pages: the play is written from memory. Left at its name, the journal would be taken for the
    // new file's own, but it goes only once the new file is whole.
    const fs::path journal = JournalPath();
    // One written to from elsewhere is left as it came, as the file is.
    const bool isJournalAsLeft = IsJournalAsLeft();
    SaveBeside(IsLocked() ? "was written to by another program while it was played"
                          : "was replaced while it was played");
    const std::optional<FileId> own = std::exchange(_journal, std::nullopt);
    _database.reset();
    _isBegun = false;
    _asLeft.reset();
    _journalPages = 0;
    if (own && isJournalAsLeft && FileIdOf(journal) == own) unlink(journal.c_str());
    Open();
}

void Store::File::Leave() {
    if (!_database) return;
    if (!IsHeld()) {
        try {
            KeepPlayBeside();
        } catch (const std::exception& error) {
            Log::Error("Cannot keep the game that was played beside the saved game: {}", error.what());
            // What of the play the journal holds is left where the next launch finds it, and tells of it, and never
            // applies it to what came: renamed, which takes no room.
            const bool isOwn = _journal && FileIdOf(JournalPath()) == _journal && IsJournalAsLeft();
            Disconnect(true);
            try {
                if (isOwn) SetJournalAside(JournalPath(), SaveTrouble::Kind::UNKEPT);
            } catch (const std::system_error& aside) {
                Log::Error("Cannot set the journal aside: {}", aside.what());
            }
            return;
        }
    }
    const std::optional<Stamp> journal = StampOf(JournalPath());
    const bool isFolded = IsHeld() && sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                                                nullptr, nullptr) == SQLITE_OK;
    // A file that was left without a journal already carries a token that none names.
    if (isFolded && journal && journal->size > 0) {
        try {
            Retoken();
        } catch (const DatabaseError& error) {
            // All that was played is in the file all the same.
            sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            Log::Info("Cannot give the saved game {} a new token: {}", _path.string(), error.what());
        }
    }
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

fs::path Store::File::RollbackPath() const {
    return RollbackJournal(ResolvedPath());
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
    LeftJournal();
    _blank = false;
}

}  // namespace tindrel
