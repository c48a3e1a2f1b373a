#include "data/replace_file.h"

#include <fstream>

#include "data/data_error.h"

namespace tindrel {

void ReplaceFile(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path draft = file.string() + ".draft";
    std::ofstream stream(draft, std::ios::binary);
    stream << text;
    stream.close();

    std::error_code error;
    if (stream) std::filesystem::rename(draft, file, error);
    if (stream && !error) return;
    std::filesystem::remove(draft, error);
    throw DataError(file.filename().string(), "cannot be written");
}

}  // namespace tindrel
