#pragma once

#include <filesystem>
#include <string_view>

namespace tindrel {

/// A fresh folder that is removed, with all in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

    /// Makes the folders on the way as well. Throws where it cannot be written whole.
    void Write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path _path;
};

}  // namespace tindrel
