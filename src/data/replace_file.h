#pragma once

#include <filesystem>
#include <string_view>

namespace tindrel {

/// Writes the text beside the file, then renames it. After a `DataError` the old file is as it was.
void ReplaceFile(const std::filesystem::path& file, std::string_view text);

}  // namespace tindrel
