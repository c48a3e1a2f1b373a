/*
 * Looks up what file names lead to, and builds and claims names beside a save. It keeps no state,
 * so an answer holds only for the moment of the call. IsFree judges the name itself, while
 * FileIdOf and HoldsSomething follow links.
 */
#include "engine/core/store_names.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace tindrel::store_detail {

namespace fs = std::filesystem;

std::optional<FileId> FileIdOf(const fs::path& name) {
    struct statx status {};
    if (statx(AT_FDCWD, name.c_str(), 0, STATX_TYPE | STATX_INO | STATX_BTIME, &status) != 0) return std::nullopt;
    // statx can succeed without a birth time, so the mask decides; 2 s and 5 ns give 2000000005.
    const bool isBorn = (status.stx_mask & STATX_BTIME) != 0;
    return FileId{.device = makedev(status.stx_dev_major, status.stx_dev_minor),
                  .inode = status.stx_ino,
                  .born = isBorn ? std::int64_t{status.stx_btime.tv_sec} * 1'000'000'000 + status.stx_btime.tv_nsec : 0,
                  .isRegular = S_ISREG(status.stx_mode)};
}

bool IsFree(const fs::path& name) {
    struct stat status {};
    // A link whose target is gone still occupies its name, which stat would miss.
    if (lstat(name.c_str(), &status) == 0) return false;
    if (errno == ENOENT) return true;
    throw std::system_error(errno, std::generic_category(), "Cannot look for " + name.string());
}

bool HoldsSomething(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return false;
    // On an error file_size returns the largest value, not 0.
    return !fs::is_regular_file(status) || fs::file_size(file, error) != 0;
}

std::string Journal(const fs::path& file) {
    return file.string() + "-wal";
}

std::string RollbackJournal(const fs::path& file) {
    return file.string() + "-journal";
}

bool RenameToFree(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // A file system that cannot promise it: the name was free a moment ago.
    if (errno == EINVAL) return std::rename(from.c_str(), to.c_str()) == 0;
    // errno is still renameat2's here: EEXIST where the name was taken.
    return false;
}

}  // namespace tindrel::store_detail
