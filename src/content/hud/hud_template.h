#pragma once

#include <vector>

#include "engine/scene/catalogue.h"

namespace tindrel {

/// The level's standard HUD, then the alternative one. `dev` adds the developer's buttons.
std::vector<Catalogue::Build> HudTemplates(bool dev);

}  // namespace tindrel
