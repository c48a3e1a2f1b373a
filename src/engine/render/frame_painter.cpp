#include "engine/render/frame_painter.h"

#include <array>

#include "engine/render/atlas.h"
#include "engine/render/picture.h"
#include "engine/render/text.h"

namespace tindrel {

namespace {

constexpr float INVISIBLE_ALPHA = 0.002f;
constexpr float SMALLEST_BALL_PIXELS = 0.01f;
constexpr Area WHOLE{{0, 0}, {1, 1}};
constexpr std::array<std::uint32_t, 6> RECTANGLE{0, 1, 2, 2, 1, 3};

Vec2 PixelsPerUnit(const Placement& at) {
    return {glm::length(at.xAxis), glm::length(at.yAxis)};
}

/// `part` runs from 0 to 1 across `whole`.
Area PartOf(const Area& whole, const Area& part) {
    return {whole.min + whole.Size() * part.min, whole.min + whole.Size() * part.max};
}

}  // namespace

FramePainter::FramePainter(DrawList& list, Atlas& atlas, glm::ivec2 screenSize)
    : _list(list), _atlas(atlas), _screen{Vec2(0), screenSize}, _clip(_screen) {
    _list.Reset(screenSize);
}

void FramePainter::DrawPicture(const Placement& at, const Area& area, const Picture& picture, const Area& part,
                               Rgba tint) {
    AddPicture(Quad::Kind::PICTURE, at, area, picture, part, tint);
}

void FramePainter::DrawSprite(const Placement& at, const Picture& picture, Rgba color, Quad::Kind kind) {
    AddPicture(kind, at, {Vec2(-0.5f), Vec2(0.5f)}, picture, WHOLE, color);
}

void FramePainter::Fill(const Placement& at, const Area& area, Rgba bottom, Rgba top) {
    if (std::max(bottom.a, top.a) < INVISIBLE_ALPHA) return;

    // Pulling the corners in is exact for an upright rectangle, and keeps a turned one within the clip.
    const Vec2 low = at.Apply(area.min);
    const Vec2 rise = at.yAxis * area.Size().y;
    const Vec2 across = at.xAxis * area.Size().x;
    const bool isUpright = rise.x == 0 && rise.y != 0 && across.y == 0;
    const bool cuts = isUpright || _clip != _screen;
    BeginTriangles();
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 uncut = low + across * corner.x + rise * corner.y;
        const Vec2 position = cuts ? glm::min(glm::max(uncut, _clip.min), _clip.max) : uncut;
        const float height = isUpright ? (position.y - low.y) / rise.y : corner.y;
        _vertices.push_back({position, 0, Lerp(Premultiplied(bottom), Premultiplied(top), height)});
    }

    const bool hidesAll = isUpright && std::min(bottom.a, top.a) >= 1 &&
                          Area{_vertices.front().position, _vertices.back().position} == _screen;
    if (hidesAll) _list.Reset(_screen.max);
    DrawTriangles(RECTANGLE);
}

void FramePainter::DrawText(const Placement& at, const TextLayout& text, const TextStyle& style, float alpha) {
    const Placement ems{at.origin, at.xAxis * style.size, at.yAxis * style.size};
    const float opacity = alpha * style.color.a;

    // The outline lies behind the letters too, so it fades sooner than they do.
    const Rgba outline = style.outline.WithAlpha(style.outline.a * opacity * opacity);
    if (style.drop != 0)
        AddGlyphs({ems.Apply({0, -style.drop}), ems.xAxis, ems.yAxis}, text, style.outlineWidth, outline);
    AddGlyphs(ems, text, style.outlineWidth, outline);
    AddGlyphs(ems, text, 0, style.color.WithAlpha(opacity));
}

void FramePainter::DrawBall(const Placement& at, Rgba color, float gloss, float outline) {
    const float area = at.xAxis.x * at.yAxis.y - at.xAxis.y * at.yAxis.x;
    if (color.a < INVISIBLE_ALPHA || !(area > SMALLEST_BALL_PIXELS)) return;

    // Half a pixel more all round leaves room for the fading edge.
    const Vec2 reach = 1.0f + 0.5f / PixelsPerUnit(at);
    Quad quad = MakeQuad(Quad::Kind::BALL, at, {-reach, reach}, {-reach, reach}, color);
    quad.detail = {gloss, outline};
    _list.Add(quad);
}

std::vector<FlatVertex>& FramePainter::BeginTriangles() {
    _vertices.clear();
    return _vertices;
}

Quad FramePainter::MakeQuad(Quad::Kind kind, const Placement& at, const Area& area, const Area& source,
                            Rgba color) const {
    const Vec2 half = area.Size() / 2.0f;
    return {at.Apply(area.Center()), kind, at.xAxis * half.x, at.yAxis * half.y, source, color, {}, _clip};
}

void FramePainter::AddPicture(Quad::Kind kind, const Placement& at, const Area& area, const Picture& picture,
                              const Area& part, Rgba color) {
    Quad quad = MakeQuad(kind, at, area, part, color);
    if (color.a < INVISIBLE_ALPHA || !DrawList::Shows(quad)) return;

    // All pieces of a nine-slice picture share one raster, however far each is stretched.
    const bool isSlice = part != WHOLE && picture.Borders() != Picture::Slices{};
    const Vec2 stretch = isSlice ? Vec2(1) : glm::abs(area.Size() / (part.Size() * picture.NativeSize()));
    const Vec2 density = PixelsPerUnit(at) * stretch;
    if (const auto source = _atlas.Find(picture, std::max(density.x, density.y))) {
        quad.source = PartOf(*source, part);
        _list.Add(quad);
    }
}

void FramePainter::AddGlyphs(const Placement& at, const TextLayout& text, float thickening, Rgba color) {
    const Vec2 scale = PixelsPerUnit(at);
    const float pixelsPerEm = (scale.x + scale.y) / 2;
    if (color.a < INVISIBLE_ALPHA || !(pixelsPerEm >= 1)) return;

    const float fringe = 0.5f / pixelsPerEm;
    const float reach = std::min(thickening + fringe, Atlas::GLYPH_SPREAD);
    const float slope = 2 * Atlas::GLYPH_SPREAD * pixelsPerEm;
    const float unused = Atlas::GLYPH_SPREAD - reach;
    for (const TextLayout::Glyph& placed : text.glyphs) {
        const auto& glyph = _atlas.Find(placed.code);
        if (!glyph) continue;

        const Vec2 trim = unused / glyph->box.Size();
        const Area box{placed.pen + glyph->box.min + unused, placed.pen + glyph->box.max - unused};
        Quad quad = MakeQuad(Quad::Kind::GLYPH, at, box, PartOf(glyph->source, {trim, 1.0f - trim}), color);
        quad.detail = {slope, reach * pixelsPerEm - slope / 2};
        _list.Add(quad);
    }
}

}  // namespace tindrel
