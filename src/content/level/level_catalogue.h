#pragma once

namespace tindrel {

class Catalogue;

/// Adds "Element/Key" and "Element/Lock", and resolves an address such as "Level07" to the level in
/// levels/Level07.json. A file that is refused is logged with its name and the reason, and builds nothing.
void RegisterLevels(Catalogue& catalogue);

}  // namespace tindrel
