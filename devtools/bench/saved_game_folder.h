#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include <linux/capability.h>

#include "bench/dated_disk.h"
#include "engine/core/temporary_folder.h"

namespace tindrel {

/// A folder with a returning player's saved game in it. One that cannot be written, by this process while it lasts,
/// root included, has the game play the save from a copy.
class SavedGameFolder {
public:
    enum class Kind {
        WRITABLE,
        READ_ONLY,    ///< As on a read-only disk.
        DATED_AHEAD,  ///< On a read-only disk of its own, as a machine whose clock ran ahead wrote it, and 50 MB large.
    };

    explicit SavedGameFolder(Kind kind);
    SavedGameFolder(const SavedGameFolder&) = delete;
    SavedGameFolder& operator=(const SavedGameFolder&) = delete;
    ~SavedGameFolder();

    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    TemporaryFolder _folder;
    bool _isReadOnly;
    std::optional<DatedDisk> _disk;
    std::array<__user_cap_data_struct, 2> _rights{};  ///< What the process could do before.
};

}  // namespace tindrel
