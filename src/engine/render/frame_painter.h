#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace tindrel {

class Atlas;

/// Turns what cameras and overlays paint into the shapes of a draw list.
class FramePainter final : public Painter {
public:
    /// Starts the list afresh.
    FramePainter(DrawList& list, Atlas& atlas, glm::ivec2 screenSize);

    void Clip(const std::optional<Area>& pixels) override { _clip = pixels.value_or(_screen); }
    void DrawPicture(const Placement& at, const Area& area, const Picture& picture, const Area& part,
                     Rgba tint) override;
    void Fill(const Placement& at, const Area& area, Rgba bottom, Rgba top) override;
    void DrawText(const Placement& at, const TextLayout& text, const TextStyle& style, float alpha) override;

    /// The whole picture, on the unit square around the placement's origin.
    void DrawSprite(const Placement& at, const Picture& picture, Rgba color, Sprite::Dye dye);

    /// On the unit circle around the placement's origin, with a rim `outline` pixels wide.
    void DrawBall(const Placement& at, Rgba color, float gloss, float outline);

    /// Room for the vertices of one `DrawTriangles`.
    std::vector<FlatVertex>& BeginTriangles();
    void DrawTriangles(std::span<const std::uint32_t> indices) { _list.Add(_vertices, indices); }

private:
    Quad MakeQuad(const Placement& at, const Area& area, Rgba color, Sprite::Dye dye) const;

    /// Completes the quad with the picture's place in the atlas.
    void AddPicture(Quad quad, const Picture& picture, const Area& part, Vec2 wholePixels);

    /// `at` maps ems. The glyphs are thickened by `thickening` ems on every side.
    void AddGlyphs(const Placement& at, const TextLayout& text, float thickening, Rgba color);

    DrawList& _list;
    Atlas& _atlas;
    Area _screen;
    Area _clip;
    std::vector<FlatVertex> _vertices;
};

/// With its alpha multiplied in.
constexpr Rgba Premultiplied(Rgba color) {
    return color.WithAlpha(1) * std::clamp(color.a, 0.0f, 1.0f);
}

}  // namespace tindrel
