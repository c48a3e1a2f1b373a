/*
 * Makes a uniquely named directory under the system's temporary path, and fills it with files by
 * relative name.
 */
#include "engine/core/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tindrel {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "tindrel-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards the pattern holds the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // A destructor must not throw, so a failed removal is passed over.
    fs::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const fs::path& name, std::string_view content) const {
    // The name must be relative, since joining an absolute one drops `_path`.
    fs::create_directories((_path / name).parent_path());
    std::ofstream file(_path / name, std::ios::binary);
    file << content;
    // What stays in the stream's buffer is written only here.
    file.close();
    if (!file) throw std::runtime_error("Cannot write " + (_path / name).string());
}

}  // namespace tindrel
