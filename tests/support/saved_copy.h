#pragma once

#include <filesystem>

namespace tindrel {

/// Copies the folder of a saved game into another, where the next launch meets the files as they are now, and gives
/// the copy of the file. The copied journal is a file of its own, which the game would set aside as another file's,
/// so the copy names no journal as its own, as the saves of earlier versions did, and its journal is read with it.
std::filesystem::path CopySavedGame(const std::filesystem::path& file, const std::filesystem::path& into);

}  // namespace tindrel
