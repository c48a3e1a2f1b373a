#pragma once

#include "engine/ui/rect.h"

namespace tindrel {

/// Fades a node of the UI together with all below it. However faint, they still take the pointer.
class AlphaGroup final : public Widget {
public:
    float Alpha = 1;

    /// When false, the controls below take the pointer but do nothing.
    bool Interactable = true;
};

}  // namespace tindrel
