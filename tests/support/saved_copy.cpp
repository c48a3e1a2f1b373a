#include "support/saved_copy.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/assets.h"

namespace tindrel {

namespace {

/// Where SQLite's header keeps the id of the application that made the file.
constexpr std::size_t APPLICATION_ID_AT = 68;

}  // namespace

std::filesystem::path CopySavedGame(const std::filesystem::path& file, const std::filesystem::path& into) {
    std::filesystem::copy(file.parent_path(), into);
    std::filesystem::path copy = into / file.filename();
    std::string content = ReadFile(copy).value_or("");
    if (content.size() < APPLICATION_ID_AT + sizeof(std::uint32_t)) return copy;
    std::fill_n(content.begin() + APPLICATION_ID_AT, sizeof(std::uint32_t), '\0');
    std::ofstream(copy, std::ios::binary) << content;
    return copy;
}

}  // namespace tindrel
