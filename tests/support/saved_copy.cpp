/*
 * Copies the files lying directly in the folder; subfolders stay behind, and an existing file
 * throws.
 */
#include "support/saved_copy.h"

namespace tindrel {

std::filesystem::path CopySavedGame(const std::filesystem::path& file, const std::filesystem::path& into) {
    std::filesystem::copy(file.parent_path(), into);
    return into / file.filename();
}

}  // namespace tindrel
