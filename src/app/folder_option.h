#pragma once

/// The check of a command-line option that names a folder. An empty path is refused: a program would take it as no
/// folder given, and so play in its own choice of folder rather than the one the user meant.

#include <string>

namespace tindrel {

inline std::string NamesAFolder(const std::string& path) {
    return path.empty() ? "An empty path names no folder" : "";
}

}  // namespace tindrel
