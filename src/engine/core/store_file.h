#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/store.h"

struct sqlite3;

namespace tindrel {

/// The store on disk: one SQLite table in WAL mode, locked for as long as it is open. A save that has returned
/// survives the death of the process, and one that has not leaves no trace.
///
/// Its folder is locked as well, before the file is touched, so that of two copies started at the same moment exactly
/// one gets the store. A file that can be read but not written is read from a copy, and saved to once it can be.
class Store::File {
public:
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    explicit File(std::filesystem::path path) : _path(std::move(path)) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    /// Throws StoreInUse.
    Values Load();

    /// Saves the changed values in one transaction. Of a run of failures only the first is logged.
    bool Save(const Values& values, const Keys& changed);

    /// Open for writing, as far as is known before a write.
    bool IsOpen() const { return _database != nullptr; }

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    void LockFolder();
    void Open();
    Values ReadCopy() const;
    static Values ReadAll(sqlite3* database);
    void WriteAll(const Values& values, const Keys& changed);
    void MoveAside(std::string_view reason);

    std::filesystem::path _path;
    int _folderLock = -1;
    std::unique_ptr<sqlite3, Close> _database;
    bool _blank = true;    ///< It holds nothing yet, so the next save writes every value.
    bool _unread = false;  ///< It holds values that could not be read, which a save must not replace.
    bool _failing = false;
};

}  // namespace tindrel
