#pragma once

#include <optional>
#include <string>

#include "engine/render/text.h"
#include "engine/ui/graphic.h"

namespace tindrel {

/// Text on a canvas, midway between the top and bottom of its rectangle. It shrinks rather than leave the rectangle;
/// a width or height of 0 sets no limit.
class Label final : public Graphic {
public:
    enum class Lines { AS_WRITTEN, WRAPPED };

    Label(std::string text, const TextStyle& style, Lines lines = Lines::AS_WRITTEN)
        : _text(std::move(text)), _style(style), _lines(lines) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    /// What the text takes at full size.
    Vec2 PreferredSize() const { return Layout().size * _style.size; }

    void Paint(Painter& painter, const Placement& at, float alpha) const override;
    void CopyTo(Node& node) const override;

private:
    const TextLayout& Layout() const;

    std::string _text;
    TextStyle _style;
    Lines _lines;
    mutable std::optional<TextLayout> _layout;
    mutable float _wrapWidth = 0;
};

}  // namespace tindrel
