#include "engine/core/assets.h"

#include <algorithm>
#include <fstream>

#include "engine/core/log.h"

namespace tindrel {

namespace fs = std::filesystem;

fs::path Assets::PackagedFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "tindrel";
}

std::optional<std::string> Assets::Read(std::string_view name) {
    const auto file = Find(name);
    auto content = file ? ReadFile(*file) : std::nullopt;
    if (!content) Log::Error("Missing asset \"{}\"", name);
    return content;
}

std::optional<fs::path> Assets::Find(std::string_view name) {
    const fs::path relative(name);
    const bool leadsOut = relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end();
    if (leadsOut || name.find('\0') != std::string_view::npos) return std::nullopt;

    for (const fs::path& folder : Get()._folders) {
        std::error_code error;
        if (fs::is_regular_file(folder / relative, error)) return folder / relative;
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;

    std::string content(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

}  // namespace tindrel
