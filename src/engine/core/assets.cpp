/*
 * Finds packaged files by name in an ordered list of folders and reads them whole. Read takes the
 * path from Find and has ReadAssetFile open and check it; a failure comes back as a phrase, which
 * Report keeps under the asset's name so that it is logged once. ReadAssetFile and ReadFile use
 * none of that state.
 */
#include "engine/core/assets.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace tindrel {

namespace fs = std::filesystem;

namespace {

// Compares whole path components, so "a..b" passes while "levels/../x" is refused, even though it
// would stay inside. A NUL is refused because the system would take the path to end there.
bool LeadsOut(std::string_view name) {
    const fs::path relative(name);
    return relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end() ||
           name.find('\0') != std::string_view::npos;
}

std::string CannotRead(int error) {
    return "cannot be read (" + std::error_code(error, std::generic_category()).message() + ")";
}

/// Closes the file when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

}  // namespace

// A program at /opt/game/bin/play gets /opt/game/share/tindrel. Throws if the link cannot be read.
fs::path Assets::PackagedFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "tindrel";
}

std::optional<std::string> Assets::Read(std::string_view name) {
    const std::optional<fs::path> file = Find(name);
    // Find gives nothing both for a refused name and for an absent file, so LeadsOut is asked
    // again to tell the two apart.
    AssetFile read = file             ? ReadAssetFile(*file)
                     : LeadsOut(name) ? AssetFile{.fault = "is not a name within the package"}
                                      : AssetFile{.fault = std::string(MISSING)};
    if (!read.content) Report(name, read.fault);
    return std::move(read.content);
}

void Assets::Report(std::string_view name, std::string_view reason) {
    // The first reason stays: a later one for the same name is neither stored nor logged.
    if (Get()._faults.try_emplace(std::string(name), reason).second) Log::Error("{}", AssetFault(name, reason));
}

std::optional<std::string> Assets::Fault(std::string_view name) {
    const auto found = Get()._faults.find(name);
    if (found == Get()._faults.end()) return std::nullopt;
    return found->second;
}

fs::path Assets::PathOf(std::string_view name) {
    if (const std::optional<fs::path> file = Find(name)) return *file;
    const std::vector<fs::path>& folders = Get()._folders;
    return folders.empty() ? fs::path(name) : folders.front() / name;
}

std::optional<fs::path> Assets::Find(std::string_view name) {
    if (LeadsOut(name)) return std::nullopt;
    for (const fs::path& folder : Get()._folders) {
        // A name that cannot be looked at, as behind a folder that cannot be read or in a loop of links, stands there
        // all the same: reading it tells why it cannot be used.
        std::error_code error;
        // A plain absence leaves `error` clear, and the search goes on to the next folder.
        if (fs::exists(folder / name, error) || error) return folder / name;
    }
    return std::nullopt;
}

// Opens first and then checks the open descriptor, so that the type and size are those of the very
// file that is read, even if the path is replaced meanwhile.
AssetFile ReadAssetFile(const fs::path& file) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (descriptor.Get() < 0) {
        return {.fault = errno == ENOENT || errno == ENOTDIR ? std::string(Assets::MISSING) : CannotRead(errno)};
    }
    struct stat status {};
    if (fstat(descriptor.Get(), &status) != 0) return {.fault = CannotRead(errno)};
    if (S_ISDIR(status.st_mode)) return {.fault = "is a folder"};
    if (!S_ISREG(status.st_mode)) return {.fault = "is not a regular file"};
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size == 0) return {.fault = "is empty"};
    // Checked before memory is taken for the content. Exactly 1048576 bytes still pass.
    if (size > Assets::MAX_BYTES) {
        return {.fault = fmt::format("is too large ({} bytes; an asset holds at most {})", size, Assets::MAX_BYTES)};
    }

    std::string content(size, '\0');
    // One read may return less than asked: of 10000 bytes it may bring 4096, and the next then
    // asks for 5904 at that offset. Bytes added after the size was taken are not read.
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t got = read(descriptor.Get(), content.data() + done, content.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {.fault = CannotRead(errno)};
        if (got == 0) return {.fault = "cannot be read (it shrank while it was read)"};
        done += static_cast<std::size_t>(got);
    }
    return {.content = std::move(content)};
}

// The reason is a phrase that follows the name, as in: Asset "levels/Level07.json" is missing.
std::string AssetFault(std::string_view name, std::string_view reason) {
    return fmt::format("Asset \"{}\" {}", name, reason);
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;

    std::string content(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // Fails as well when the file did not open or has become shorter. An empty file gives an empty
    // string here, where ReadAssetFile reports a fault.
    if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

}  // namespace tindrel
