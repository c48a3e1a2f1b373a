#include "data/replace_file.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "data/data_error.h"

namespace tindrel {
namespace {

bool WriteAll(int out, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(out, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

void ReplaceFile(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path draft = file.string() + ".draft";
    // A draft that an earlier write left goes. Anything else at its name, a link or a fifo, is left as it is: the draft
    // is made new, and so never through a link nor by waiting on a fifo that nobody reads.
    std::error_code error;
    if (is_regular_file(symlink_status(draft, error))) remove(draft, error);
    const int out = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (out >= 0) {
        const bool isWritten = WriteAll(out, text);
        if (close(out) == 0 && isWritten) {
            std::filesystem::rename(draft, file, error);
            if (!error) return;
        }
        std::filesystem::remove(draft, error);
    }
    throw DataError(file.filename().string(), "cannot be written");
}

}  // namespace tindrel
