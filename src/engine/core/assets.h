#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"

namespace tindrel {

/// The packaged files, named by their path within the package: "levels/Level07.json". A name cannot lead out of the
/// package; one that is absolute or holds ".." finds nothing.
class Assets : public Service<Assets> {
public:
    /// A file in an earlier folder hides its namesake in a later one.
    explicit Assets(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

    /// Where this program's assets are, whatever the working directory.
    static std::filesystem::path PackagedFolder();

    static bool Has(std::string_view name) { return Find(name).has_value(); }

    /// The whole file. A missing one is logged by its name.
    static std::optional<std::string> Read(std::string_view name);

private:
    static std::optional<std::filesystem::path> Find(std::string_view name);

    std::vector<std::filesystem::path> _folders;
};

/// The whole of any file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace tindrel
