#pragma once

#include <optional>

#include "data/level_file.h"

namespace tindrel {

/// The hand-made level of that number, if it is one that teaches something. Its tutorial has the same index, and points
/// at the first taps of its solution.
std::optional<LevelFile> LessonLevel(int number);

}  // namespace tindrel
