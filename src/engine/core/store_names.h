#pragma once

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <fmt/format.h>
#include <sys/types.h>

#include "engine/core/store.h"

namespace tindrel::store_detail {

/// Which file a name leads to. No two files share all of it, nor a file and one made after it was removed, where the
/// file system keeps the birth of its files.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t born = 0;  ///< In nanoseconds; 0 where the file system does not keep it.
    bool isRegular = false;

    bool operator==(const FileId&) const = default;
};

/// Of the file that the name leads to now; none where there is none, or it cannot be looked at.
std::optional<FileId> FileIdOf(const std::filesystem::path& name);

/// Not even a name in the folder. What cannot be looked at may be there.
bool IsFree(const std::filesystem::path& name);

/// Something is there that is not an empty file: what a new game would be laid over. A size that cannot be read
/// counts as something.
bool HoldsSomething(const std::filesystem::path& file);

/// Where SQLite keeps the journal of a file of that name.
std::string Journal(const std::filesystem::path& file);

/// Where SQLite would keep a rollback journal of it, as it does while it switches a new file to WAL.
std::string RollbackJournal(const std::filesystem::path& file);

/// Renames, but never over another file.
bool RenameToFree(const std::filesystem::path& from, const std::filesystem::path& to);

/// What the store calls the files of each kind that it makes, after a dot and the name of the file they came from.
struct MadeName {
    std::string_view name;
    SaveTrouble::Kind kind;
};

inline constexpr std::array MADE_NAMES{
    MadeName{"corrupt", SaveTrouble::Kind::MOVED_ASIDE}, MadeName{"kept", SaveTrouble::Kind::KEPT_BESIDE},
    MadeName{"journal", SaveTrouble::Kind::JOURNAL_ASIDE},
    MadeName{"corrupt-in-play", SaveTrouble::Kind::MOVED_ASIDE_IN_PLAY}, MadeName{"unkept", SaveTrouble::Kind::UNKEPT}};

/// Hands `take` the names beside `file` of that kind, "player.db.corrupt-1", "player.db.corrupt-2"…, that are free
/// along with their journal's, until it gets one before anything else does.
template <class Take>
std::filesystem::path TakeNameBeside(const std::filesystem::path& file, SaveTrouble::Kind kind, Take take) {
    const std::string_view made = std::ranges::find(MADE_NAMES, kind, &MadeName::kind)->name;
    for (int number = 1;; ++number) {
        std::filesystem::path name = fmt::format("{}.{}-{}", file.string(), made, number);
        if (!IsFree(name) || !IsFree(Journal(name))) continue;
        if (take(name)) return name;
        if (errno != EEXIST) throw std::system_error(errno, std::generic_category(), "Cannot make " + name.string());
    }
}

}  // namespace tindrel::store_detail
