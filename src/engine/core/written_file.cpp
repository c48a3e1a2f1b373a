#include "engine/core/written_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tindrel {
namespace {

/// What is at a name that is not a regular file, in words.
std::string KindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "it is a symbolic link";
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a fifo";
    return "it is not a regular file";
}

/// Why the name could not be opened: what is there, where that is the reason, or else the system's words.
std::string WhyNotOpened(const std::filesystem::path& file, int error) {
    struct stat status {};
    if (lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return KindOf(status.st_mode);
    return std::strerror(error);
}

bool IsRegularFile(const std::filesystem::path& file) {
    struct stat status {};
    return lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

WrittenFile::WrittenFile(const std::filesystem::path& file, Opening opening) {
    // Read too, to find the end of its last line. Without waiting, which a fifo that nobody reads would have the open
    // do, and without following a link at the name, which could lead anywhere.
    const int flags =
        O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (opening == Opening::MAKE_NEW ? O_EXCL : O_APPEND);
    constexpr mode_t PLAYERS_ALONE = S_IRUSR | S_IWUSR;
    _file = open(file.c_str(), flags, PLAYERS_ALONE);
    if (_file < 0 && errno == EEXIST && IsRegularFile(file) && unlink(file.c_str()) == 0) {
        _file = open(file.c_str(), flags, PLAYERS_ALONE);
    }
    if (_file < 0) {
        _refusal = WhyNotOpened(file, errno);
        return;
    }
    // A fifo that someone reads opens all the same.
    struct stat status {};
    if (fstat(_file, &status) != 0 || !S_ISREG(status.st_mode)) {
        _refusal = KindOf(status.st_mode);
        close(std::exchange(_file, -1));
        return;
    }
    // One that an earlier version made readable by all becomes the player's alone too. Where that is not allowed, as
    // for a file of another user's, it is written all the same.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) fchmod(_file, PLAYERS_ALONE);
}

WrittenFile::~WrittenFile() {
    if (_file >= 0) close(_file);
}

std::uintmax_t WrittenFile::Size() const {
    struct stat status {};
    return _file >= 0 && fstat(_file, &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
}

bool WrittenFile::Append(std::string_view bytes) {
    if (_file < 0) return false;
    const off_t start = lseek(_file, 0, SEEK_END);
    if (start < 0) return Fail("cannot find its end");
    const ssize_t written = write(_file, bytes.data(), bytes.size());
    if (written == static_cast<ssize_t>(bytes.size())) return true;
    const int error = written < 0 ? errno : ENOSPC;
    // A part would join the next write.
    if (written > 0 && ftruncate(_file, start) != 0) return Fail("cannot cut off a part written");
    return Fail(std::strerror(error));
}

bool WrittenFile::EndAtWholeLine() {
    if (_file < 0) return false;
    std::array<char, 4096> chunk{};
    const auto end = static_cast<off_t>(Size());
    // Read back from the end until a newline, a chunk at a time.
    for (off_t at = end; at > 0;) {
        const off_t from = at > static_cast<off_t>(chunk.size()) ? at - static_cast<off_t>(chunk.size()) : 0;
        const ssize_t got = pread(_file, chunk.data(), static_cast<std::size_t>(at - from), from);
        if (got != at - from) return Fail("cannot read its end");
        const std::string_view read(chunk.data(), static_cast<std::size_t>(got));
        if (const std::size_t newline = read.rfind('\n'); newline != std::string_view::npos) {
            const off_t whole = from + static_cast<off_t>(newline) + 1;
            return whole == end || ftruncate(_file, whole) == 0 || Fail("cannot cut off a part of a line");
        }
        at = from;
    }
    return end == 0 || ftruncate(_file, 0) == 0 || Fail("cannot cut off a part of a line");
}

bool WrittenFile::Empty() {
    return _file >= 0 && (ftruncate(_file, 0) == 0 || Fail(std::strerror(errno)));
}

bool WrittenFile::Close() {
    if (_file < 0) return false;
    return close(std::exchange(_file, -1)) == 0 || Fail(std::strerror(errno));
}

bool WrittenFile::Fail(std::string_view what) {
    _refusal = what;
    return false;
}

}  // namespace tindrel
