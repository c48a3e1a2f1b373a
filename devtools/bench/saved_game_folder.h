#pragma once

#include <array>
#include <filesystem>

#include <linux/capability.h>

#include "engine/core/temporary_folder.h"

namespace tindrel {

/// A folder with a returning player's saved game in it. A read-only one cannot be written by this process while it
/// lasts, root included, as on a read-only disk, so that the game plays the save from a copy.
class SavedGameFolder {
public:
    explicit SavedGameFolder(bool isReadOnly);
    SavedGameFolder(const SavedGameFolder&) = delete;
    SavedGameFolder& operator=(const SavedGameFolder&) = delete;
    ~SavedGameFolder();

    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    TemporaryFolder _folder;
    bool _isReadOnly;
    std::array<__user_cap_data_struct, 2> _rights{};  ///< What the process could do before.
};

}  // namespace tindrel
