#pragma once

#include <filesystem>

#include "engine/core/assets.h"
#include "engine/core/temporary_folder.h"

namespace tindrel {

/// Fills the folder with a copy of the game's data and no levels, for an editor to work on.
inline std::filesystem::path PrepareForEditing(const TemporaryFolder& folder) {
    std::filesystem::copy(Assets::PackagedFolder() / "data", folder.Path() / "data");
    std::filesystem::create_directory(folder.Path() / "levels");
    return folder.Path();
}

}  // namespace tindrel
