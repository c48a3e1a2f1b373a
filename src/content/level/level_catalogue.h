#pragma once

#include <string>
#include <string_view>

#include "data/belt_shape.h"

namespace tindrel {

class Catalogue;

/// The asset that holds the shapes of the belts.
inline constexpr char BELTS_FILE[] = "data/belts.json";

/// The belt shapes that the levels name. Throws a `DataError`, also when the file cannot be read, which `Assets` logs.
BeltShapes ReadPackagedBelts();

/// The asset of a level's template: "levels/Level07.json" for "Level07".
std::string LevelFileOf(std::string_view address);

/// Adds "Element/Key" and "Element/Lock", and resolves an address such as "Level07" to the level in
/// levels/Level07.json. A file that is refused is logged with its name and the reason, and builds nothing.
void RegisterLevels(Catalogue& catalogue);

}  // namespace tindrel
