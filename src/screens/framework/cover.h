#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tindrel {

/// A full-screen cover, on a node with an `AlphaGroup`. It swallows input for as long as any of it shows, and ignores
/// the time scale. However requests overlap, no callback is lost.
class Cover final : public Component {
public:
    /// Comes up from nothing and calls back once it is opaque.
    void FadeIn(Callback whenUp);

    /// Calls back once it is gone. A cover that is still coming up stays: whoever asked for it will take it down.
    void FadeOut(float delay, Callback whenDown);

    void Remove();

private:
    std::vector<Callback> _whenUp;
    std::vector<Callback> _whenDown;
};

}  // namespace tindrel
