#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"

namespace tindrel {

/// The packaged files, named by their path within the package: "levels/Level07.json". A name cannot lead out of the
/// package; one that is absolute or holds ".." finds nothing.
///
/// Every asset is read the same way: only a regular file, never waiting on one that is not (a pipe, a device), and
/// no larger than `MAX_BYTES`. An asset that cannot be used is logged once in a game, by its name and the reason, in
/// the one form of `AssetFault`; a reader that finds the content unusable tells it with `Report`.
class Assets : public Service<Assets> {
public:
    /// A few times what the largest of the game's files holds.
    static constexpr std::uintmax_t MAX_BYTES = std::uintmax_t{1} << 20;

    /// The reason given for a file that is not there.
    static constexpr std::string_view MISSING = "is missing";

    /// A file in an earlier folder hides its namesake in a later one, and so does anything else by that name.
    explicit Assets(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

    /// Where this program's assets are, whatever the working directory.
    static std::filesystem::path PackagedFolder();

    /// Whether anything stands under that name, a file or not.
    static bool Has(std::string_view name) { return Find(name).has_value(); }

    /// The whole file. One that cannot be read is logged with the reason, once.
    static std::optional<std::string> Read(std::string_view name);

    /// Logs once in this game that the asset cannot be used, and why: "is not a typeface".
    static void Report(std::string_view name, std::string_view reason);

    /// The reason logged for the asset in this game, if any.
    static std::optional<std::string> Fault(std::string_view name);

    /// Where the file is, or where the first folder would hold it: for a message to the player.
    static std::filesystem::path PathOf(std::string_view name);

private:
    static std::optional<std::filesystem::path> Find(std::string_view name);

    std::vector<std::filesystem::path> _folders;
    std::map<std::string, std::string, std::less<>> _faults;
};

/// The whole of an asset file, or why it cannot be used: "is missing", "is a folder", "is too large (…)".
struct AssetFile {
    std::optional<std::string> content;
    std::string fault;  ///< Empty when there is content.
};

/// Reads as `Assets` does, with no game running, and logs nothing.
AssetFile ReadAssetFile(const std::filesystem::path& file);

/// The log line of an asset that cannot be used.
std::string AssetFault(std::string_view name, std::string_view reason);

/// The whole of any file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace tindrel
