#pragma once

#include <filesystem>

namespace tindrel {

/// Copies the folder of a saved game into another, where the next launch meets the files as they are now, and gives
/// the copy of the file.
std::filesystem::path CopySavedGame(const std::filesystem::path& file, const std::filesystem::path& into);

}  // namespace tindrel
