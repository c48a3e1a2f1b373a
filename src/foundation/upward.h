#pragma once

#include <concepts>

#include "engine/core/per_run.h"
#include "engine/core/ref.h"

namespace tindrel {

/// Base of an interface through which a layer calls one above it. The lower layer declares the operations as virtual
/// functions with harmless bodies, and calls `ScreenOverlay::Get().ShowToast(...)`. An object of the upper layer
/// derives from the interface and calls `ScreenOverlay::Connect(*this)`. Before that, and once that object is gone,
/// the interface's own bodies answer; so a level runs without any screen.
template <class Interface>
class Upward {
public:
    static Interface& Get() {
        Link& link = *_link;
        return link.owner ? *link.implementation : link.fallback;
    }

    template <std::derived_from<Referable> Implementation>
    static void Connect(Implementation& implementation) {
        _link->owner = &implementation;
        _link->implementation = &implementation;
    }

    virtual ~Upward() = default;

private:
    struct Link {
        Ref<const Referable> owner;
        Interface* implementation = nullptr;
        Interface fallback;
    };

    static inline PerRun<Link> _link;
};

}  // namespace tindrel
