#pragma once

#include <filesystem>
#include <string_view>

namespace tindrel {

/// Writes the text beside the file, as a draft of its name with ".draft", then renames it. After a `DataError` the old
/// file is as it was, and so is what else stood at the draft's name.
void ReplaceFile(const std::filesystem::path& file, std::string_view text);

}  // namespace tindrel
