#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/store_database.h"
#include "engine/core/store_file.h"
#include "engine/core/store_names.h"

// Making the file beside the save that the play goes to, when the save itself cannot take it.

namespace tindrel {

using namespace store_detail;

namespace fs = std::filesystem;

namespace {

/// What a file is called while it is written: no launch takes it for a save, whole or not.
constexpr std::string_view WRITING = "keeping";

/// Closes what it holds, and removes the file of that name unless it was kept.
class Writing {
public:
    Writing(int folder, std::string name, int file) : _folder(folder), _name(std::move(name)), _file(file) {}
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;
    ~Writing() {
        if (_file >= 0) close(_file);
        if (!_isKept) unlinkat(_folder, _name.c_str(), 0);
        if (_folder >= 0) close(_folder);
    }

    int Folder() const { return _folder; }
    int File() const { return _file; }
    const std::string& Name() const { return _name; }
    void Keep() { _isKept = true; }

private:
    int _folder;
    std::string _name;
    int _file;
    bool _isKept = false;
};

[[noreturn]] void Fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

void Store::File::RemoveUnwritten() const {
    // The folder is locked, so they are what a game killed while it wrote them left, and the numbers are taken in turn.
    for (int number = 1;; ++number) {
        const fs::path left = fmt::format("{}.{}-{}", _path.string(), WRITING, number);
        // Past the last, or on a disk that takes no writes.
        if (unlink(left.c_str()) != 0) return;
    }
}

fs::path Store::File::WriteBeside() const {
    const fs::path folderPath = _path.has_parent_path() ? _path.parent_path() : fs::path(".");
    const int folder = open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) Fail("Cannot open " + folderPath.string());
    std::string name;
    int made = -1;
    for (int number = 1; made < 0; ++number) {
        name = fmt::format("{}.{}-{}", _path.filename().string(), WRITING, number);
        made = openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (made < 0 && errno != EEXIST) {
            const int error = errno;
            close(folder);
            throw std::system_error(error, std::generic_category(), "Cannot make " + (folderPath / name).string());
        }
    }
    Writing writing(folder, name, made);

    // By a short name through the folder held open, as the save itself is opened, since SQLite refuses long paths.
    const std::string shortName = fmt::format("{}{}/{}", PROCESS_FILES, folder, name);
    const bool isShort = access(shortName.c_str(), F_OK) == 0;
    const std::string opening = isShort ? shortName : (folderPath / name).string();
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(opening.c_str(), &opened, SQLITE_OPEN_READWRITE, isShort ? AsNamed().zName : nullptr);
    std::unique_ptr<sqlite3, Close> database(opened);
    try {
        if (result != SQLITE_OK) throw DatabaseError(opened);
        // Nothing needs a journal: what fails is removed.
        Execute(opened, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN");
        Execute(opened, TABLE);
        Statement insert(opened, "INSERT INTO store VALUES (?, ?)");
        for (const auto& [key, value] : _played) {
            insert.Bind(1, key);
            std::visit([&insert](const auto& held) { insert.Bind(2, held); }, value);
            insert.Step();
        }
        Execute(opened, "COMMIT");
    } catch (const DatabaseError& error) {
        // It is no fault of the save's.
        throw std::runtime_error(fmt::format("Cannot write {}: {}", (folderPath / name).string(), error.what()));
    }
    database.reset();
    if (fsync(writing.File()) != 0) Fail("Cannot write " + (folderPath / name).string());

    fs::path kept = TakeNameBeside(_path, SaveTrouble::Kind::KEPT_BESIDE,
                                   [&](const fs::path& taken) { return RenameToFree(folderPath / name, taken); });
    writing.Keep();
    // The name is no less part of it than its bytes.
    if (fsync(writing.Folder()) != 0) {
        Log::Error("Cannot sync the folder of {}: {}", kept.string(), std::strerror(errno));
    }
    return kept;
}

void Store::File::SaveBeside(std::string_view changed) {
    fs::path beside = WriteBeside();
    Log::Error("The saved game {} {}; saving this game to {}", _path.string(), changed, beside.string());
    Tell(SaveTrouble::Kind::KEPT_BESIDE, beside);
    _path = std::move(beside);
    _copied.reset();
    _blank = false;
}

}  // namespace tindrel
