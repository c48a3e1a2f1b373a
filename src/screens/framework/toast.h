#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tindrel {

class AlphaGroup;
class Label;

/// A message that pops up, floats away and destroys itself. Its rectangle follows its text.
class Toast final : public Component {
public:
    struct Parts {
        Ref<Label> text;
        Ref<AlphaGroup> canvasGroup;
    };

    explicit Toast(Parts parts) : _parts(std::move(parts)) {}

    /// Rises `height` canvas units in `time` seconds, whatever the time scale.
    void ShowToast(std::string_view message, float height, float time);

private:
    Parts _parts;
};

}  // namespace tindrel
