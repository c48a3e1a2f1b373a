#pragma once

#include "engine/scene/component.h"

namespace tindrel {

/// Marks a rectangle that must stay clear of a phone's notch and corners. A window has neither, so it changes nothing.
class SafeArea final : public Component {};

}  // namespace tindrel
