#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tindrel {

/// A file of the game's own folder, opened to be written. It is opened only as a regular file of that name: never
/// through a symbolic link, never waiting on a fifo or a device, and what else is at the name is left as it is, with
/// the reason in `Refusal`. A file it opens is the player's alone (0600), as far as the system lets it change that.
class WrittenFile {
public:
    enum class Opening {
        ADD_TO,    ///< Made where there is none, and written at its end.
        MAKE_NEW,  ///< Made anew: a regular file left at the name, as by a write that was cut short, goes first.
    };

    WrittenFile(const std::filesystem::path& file, Opening opening);
    WrittenFile(const WrittenFile&) = delete;
    WrittenFile& operator=(const WrittenFile&) = delete;
    ~WrittenFile();

    bool IsOpen() const { return _file >= 0; }

    /// Why it was not opened, or why the last write failed.
    const std::string& Refusal() const { return _refusal; }

    std::uintmax_t Size() const;

    /// Adds the bytes at the end in one write, or none of them: what a short or failed write left is cut off again.
    bool Append(std::string_view bytes);

    /// Cuts off what follows the last newline, the part of a line whose write was cut short.
    bool EndAtWholeLine();

    /// Cuts it to nothing.
    bool Empty();

    /// Whether all that was written is in the file, as far as the system tells before it is synced.
    bool Close();

private:
    bool Fail(std::string_view what);

    int _file = -1;
    std::string _refusal;
};

}  // namespace tindrel
