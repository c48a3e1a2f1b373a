#include "engine/core/store_names.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

namespace tindrel::store_detail {

namespace fs = std::filesystem;

bool IsFree(const fs::path& name) {
    struct stat status {};
    if (lstat(name.c_str(), &status) == 0) return false;
    if (errno == ENOENT) return true;
    throw std::system_error(errno, std::generic_category(), "Cannot look for " + name.string());
}

bool HoldsSomething(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return false;
    return !fs::is_regular_file(status) || fs::file_size(file, error) != 0;
}

std::string Journal(const fs::path& file) {
    return file.string() + "-wal";
}

bool RenameToFree(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // A file system that cannot promise it: the name was free a moment ago.
    if (errno == EINVAL) return std::rename(from.c_str(), to.c_str()) == 0;
    return false;
}

}  // namespace tindrel::store_detail
