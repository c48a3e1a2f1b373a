#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

#include "engine/core/store.h"
#include "engine/core/store_names.h"

struct sqlite3;

namespace tindrel {

/// The store on disk: one SQLite table in WAL mode, locked for as long as it is open. A save that has returned
/// survives the death of the process, and one that has not leaves no trace.
///
/// Its folder is locked as well, before the file is touched, so that of two copies started at the same moment exactly
/// one gets the store; and so is the file itself, however it is reached, by a link or through another mount. A file
/// that can be read but not written is read from a copy, and saved to once it can be, unless it has changed in the
/// meantime, or one has come where there was none: then the play goes to a new file beside it.
///
/// The file and each journal that the game begins carry tokens by which the journal is known as the file's own, however
/// the pair is copied, and no other journal is ever applied to it: one that is not is set aside, and so is its own once
/// the file no longer holds the bytes that the journal began from. What is not a file
/// where a journal would be is left in the way, and the save is read from a copy. SQLite never folds a journal in by
/// itself: the store does, and begins the next journal. Whenever the path no longer names the file that was locked, as
/// when another file is renamed over it, or the file or its journal is not as the store last left it, as when another
/// is copied over it, the play goes whole to a new file beside it from memory, and nothing of it is written to the file
/// that came, nor taken from a journal that came.
class Store::File {
public:
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// `played` is what the game holds, all of it, which the file must outlive.
    File(std::filesystem::path path, const Values& played) : _path(std::move(path)), _played(played) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    /// Throws StoreInUse.
    Values Load();

    /// Saves the changed values in one transaction. Of a run of failures only the first is logged.
    bool Save(const Values& values, const Keys& changed);

    /// Open for writing, as far as is known before a write.
    bool IsOpen() const { return _database != nullptr; }

    /// What the player has not been told of yet: every trouble since the last take, the earliest first.
    std::vector<SaveTrouble> TakeTroubles() { return std::exchange(_troubles, {}); }

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    /// What the file system says of a file, which a write to it changes.
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        std::int64_t modified = 0;  ///< In nanoseconds, as is `changed`.
        std::int64_t changed = 0;

        bool operator==(const Stamp&) const = default;
    };

    /// The file and its journal as the store last left them: a write from elsewhere changes the file's size, a time,
    /// or its header, and the journal's size or a time.
    struct AsLeft {
        off_t size = 0;
        std::int64_t modified = 0;
        std::int64_t changed = 0;
        std::string header;
        std::optional<Stamp> journal;

        bool operator==(const AsLeft&) const = default;
    };

    /// Of the file and of its journal; none where there is none.
    struct Stamps {
        std::optional<Stamp> file;
        std::optional<Stamp> journal;

        bool operator==(const Stamps&) const = default;
    };

    /// The file and its journal as they were read, byte for byte; all empty where there was nothing, or an empty file.
    struct Snapshot {
        dev_t device = 0;
        ino_t inode = 0;
        std::string content;
        std::optional<std::string> journal;
        /// As they were just before the read, and when that was: a write within the same tick of the file system's
        /// clock may leave them as they were, so those of a file last written within a tick of a write since the read
        /// do not tell.
        Stamps stamps;
        std::int64_t taken = 0;

        bool HoldsTheSameAs(const Snapshot& other) const {
            return device == other.device && inode == other.inode && content == other.content &&
                   journal == other.journal;
        }
        /// Whether stamps that are still these tell that nothing was written since the read, at `now`.
        bool AreStampsTrusted(std::int64_t now) const;
    };

    void LockFolder();
    /// Locks the file that the path names now, and makes it empty if it is missing. Throws StoreInUse.
    void LockFile();
    /// Whether the path still names the file that was locked, a regular file.
    bool IsLocked() const;
    /// What must hold for the game to write to the file: it is the one locked, as the store last left it, and beside it
    /// is no journal but the one its connection took up.
    bool IsHeld();
    /// Whether the file and its journal are as the store last left them. A file whose time of change alone has moved,
    /// as a change of its mode moves it, still is where its bytes hash to its token; its stamp is then taken again.
    bool IsAsLeft();
    AsLeft HowItIs() const;
    /// The game has just written to the journal, which is no change from elsewhere.
    void LeftJournal();
    /// Whether nothing has written to the journal since the game did.
    bool IsJournalAsLeft() const;
    void Open();
    /// Opens the file that the path names, and locks it; whether it is a saved game, or one still empty. Throws
    /// NotASavedGame where it is neither, and writes nothing to it.
    bool Connect();
    /// Makes it ready to be saved to.
    void Prepare();
    /// What a file of the version before tokens records of its journal, in its user version.
    static std::uint32_t LegacyMarkOf(const store_detail::FileId& journal);
    /// What the WAL journal beside the file is to it, by its bytes, read without waiting.
    enum class JournalIs {
        EMPTY,    ///< None, or one that SQLite reads nothing from.
        BEGUN,    ///< Its own, begun with its tokens.
        EARLIER,  ///< Its own, of a file made before tokens.
        FOREIGN,  ///< Not its own, which would mix another file's pages into it.
        /// Its own, but the file was written to from elsewhere after it began: applied, it would undo that write, or
        /// mix with it.
        STRANDED,
    };
    JournalIs WhoseJournal() const;
    /// The same, of all the file's bytes and the journal's from their start.
    static JournalIs WhoseJournalIn(std::string_view file, std::string_view journal,
                                    const std::optional<store_detail::FileId>& journalId);
    /// The same of a rollback journal.
    bool IsRollbackForeign() const;
    /// What stands where a journal would be and is not a file, a fifo, a socket, a folder or a link.
    std::optional<std::filesystem::path> InTheWay() const;
    /// Folds the journal into the file. Throws DatabaseError.
    void Fold();
    /// Writes the tokens into the file's header through the journal.
    void RecordTokens(std::uint32_t continued, std::uint32_t token);
    /// The token that the file carries; 0 where it carries none.
    std::uint32_t TokenNow() const;
    /// Whether its token is a hash of its bytes, and they still hash to it.
    bool HoldsWhatItsTokenHashes() const;
    /// Once a journal is folded in, gives the file a token that the journal does not name, so that no copy of that
    /// journal, whole or cut short, is ever taken for the file's own again. Throws DatabaseError.
    void Retoken();
    /// Folds the journal into the file, and begins the next one with the file's tokens, before the first save goes into
    /// it; whether it wrote to do so.
    bool BeginJournal();
    /// Folds the journal into the file once it has grown, where the file is still held, and begins the next; where
    /// that fails, the next save does.
    void FoldIfGrown();
    /// From now on the play is saved to a new file beside the one the path names, all of it, from memory; the
    /// connection's journal is removed once that file is whole, if it is still the connection's. Where the new file
    /// cannot be made, all is left as it was.
    void KeepPlayBeside();
    /// Closes the connection, and removes its journal too unless that is kept, if it is still the connection's.
    void Disconnect(bool isJournalKept);
    /// After a save to the file played from has failed: closes the connection and leaves the file as it was copied,
    /// with the journal read with it cut back to what was read, and none where none was.
    void Rewind();
    /// Folds the journal into the file and removes it, where the file is still held; then closes.
    void Leave();
    /// Where the links lead to.
    std::filesystem::path ResolvedPath() const;
    /// The name that SQLite is to open the file by: one through the folder that the links lead to, held open, since
    /// SQLite refuses a whole path longer than 512 bytes.
    std::string ShortName();
    std::filesystem::path JournalPath() const;
    std::filesystem::path RollbackPath() const;
    /// None where there is nothing at the name, or it cannot be looked at.
    static std::optional<Stamp> StampOf(const std::filesystem::path& file);
    Stamps StampsNow() const;
    Snapshot Take() const;
    /// Whether the file is no longer what was copied. Its bytes are read only when its stamps do not tell.
    bool HasChanged();
    Values ReadCopy();
    /// From now on the play is saved to a new file beside this one, which is left as it is, since it `changed`. The new
    /// file holds every value, synced, before it takes its name; where it cannot, nothing of it is left.
    void SaveBeside(std::string_view changed);
    /// Writes every value to a new file beside the save, whole and synced before it takes its name; throws, and leaves
    /// nothing, where it cannot.
    std::filesystem::path WriteBeside() const;
    /// Removes what such a write left unfinished at a kill.
    void RemoveUnwritten() const;
    /// Moves a journal from beside the file to a name of its kind, where it is never applied: one that is not the
    /// file's own, or the game's own that could not be kept as a game.
    void SetJournalAside(const std::filesystem::path& journal,
                         SaveTrouble::Kind kind = SaveTrouble::Kind::JOURNAL_ASIDE);
    /// Checks the whole file, and reads the table where there is one.
    static Values ReadAll(sqlite3* database, bool hasTable = true);
    void WriteAll(const Values& values, const Keys& changed);
    /// Where the corrupt file has gone, named as that kind; nothing when it cannot be moved, and is then left alone.
    std::optional<std::filesystem::path> MoveAside(std::string_view reason,
                                                   SaveTrouble::Kind kind = SaveTrouble::Kind::MOVED_ASIDE);
    /// Of the save, unless `file` names another.
    void Tell(SaveTrouble::Kind kind, const std::filesystem::path& kept = {}, const std::filesystem::path& file = {});

    std::filesystem::path _path;
    const Values& _played;
    int _folderLock = -1;
    int _fileLock = -1;
    int _fileFolder = -1;  ///< Where the links lead to, for as long as SQLite may open files there by their names.
    std::unique_ptr<sqlite3, Close> _database;
    /// The journal that the connection took up or made; SQLite itself never folds it into the file as it closes, nor
    /// removes it, since by then the path may name another file.
    std::optional<store_detail::FileId> _journal;
    std::optional<Snapshot> _copied;  ///< Until the file is opened to be written: what the play was read from.
    std::optional<AsLeft> _asLeft;    ///< While it is held.
    int _journalPages = 0;            ///< In the journal, as of the last save.
    std::vector<SaveTrouble> _troubles;
    bool _blank = true;    ///< It holds nothing yet, so the next save writes every value.
    bool _unread = false;  ///< It holds values that could not be read, which a save must not replace.
    bool _failing = false;
    bool _isBegun = false;         ///< The connection's journal was begun with the file's tokens.
    bool _isJournalFound = false;  ///< There was a journal when the connection was opened, which SQLite took up.
};

}  // namespace tindrel
