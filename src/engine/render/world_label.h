#pragma once

#include <optional>
#include <string>

#include "engine/render/drawable.h"
#include "engine/render/text.h"

namespace tindrel {

/// Text in the world, centred on its node and upright on screen. The style's size is in world units at scale 1.
class WorldLabel final : public Drawable {
public:
    explicit WorldLabel(const TextStyle& style, std::string text = {}) : _style(style), _text(std::move(text)) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text) {
        _text = std::move(text);
        _layout.reset();
    }

    void Draw(WorldView& view) const override;

private:
    TextStyle _style;
    std::string _text;
    mutable std::optional<TextLayout> _layout;
};

}  // namespace tindrel
