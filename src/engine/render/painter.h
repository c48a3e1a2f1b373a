#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/rgba.h"

namespace tindrel {

class Picture;
struct TextLayout;
struct TextStyle;

/// Maps a flat thing's own units to screen pixels.
struct Placement {
    Vec2 origin{};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
};

/// Draws flat things on the screen, each over those before it.
class Painter {
public:
    /// What follows shows only within these pixels; nothing lifts the limit.
    virtual void Clip(const std::optional<Area>& pixels) = 0;

    /// `part` is the piece of the picture that fills `area`, from (0, 0) at its bottom left to (1, 1).
    virtual void DrawPicture(const Placement& at, const Area& area, const Picture& picture, const Area& part,
                             Rgba tint) = 0;

    /// A plain rectangle that shades from one colour at its bottom to another at its top.
    virtual void Fill(const Placement& at, const Area& area, Rgba bottom, Rgba top) = 0;

    /// The middle of the text goes to the placement's origin.
    virtual void DrawText(const Placement& at, const TextLayout& text, const TextStyle& style, float alpha) = 0;

protected:
    ~Painter() = default;
};

}  // namespace tindrel
