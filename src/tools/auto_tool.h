#pragma once

#include "engine/scene/component.h"

namespace tindrel {

/// Marks a node as one of the authoring tools' own. It does nothing.
class AutoTool final : public Component {};

}  // namespace tindrel
