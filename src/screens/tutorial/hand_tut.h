#pragma once

#include "engine/scene/component.h"

namespace tindrel {

class Image;

/// The tutorial's hand, which taps the air over its node for as long as it is shown.
class HandTut final : public Component {
public:
    struct Parts {
        Ref<Image> hand;
    };

    explicit HandTut(Parts parts) : _parts(std::move(parts)) {}

    void FocusAnim();

private:
    void OnDisable() override;

    Parts _parts;
};

}  // namespace tindrel
