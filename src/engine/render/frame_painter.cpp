/*
 * Turns pictures, sprites, rectangles, text and balls into the records of a draw list it only
 * borrows, appended in painting order. Pictures and glyphs start as a quad from MakeQuad, which
 * carries the current clip, and then get their source area from the atlas. Rectangles pass through
 * one vertex buffer that is emptied before each use and handed to the list afterwards. Shapes too
 * faint to see are dropped early, and an opaque fill of the full screen restarts the list instead
 * of adding to it.
 */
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
// Two triangles that share the diagonal from corner 1 to corner 2. The vertices must come as
// bottom left, bottom right, top left, top right, the order in which Fill pushes them.
constexpr std::array<std::uint32_t, 6> RECTANGLE{0, 1, 2, 2, 1, 3};

Vec2 PixelsPerUnit(const Placement& at) {
    return {glm::length(at.xAxis), glm::length(at.yAxis)};
}

/// `part` runs from 0 to 1 across `whole`.
Area PartOf(const Area& whole, const Area& part) {
    return {whole.min + whole.Size() * part.min, whole.min + whole.Size() * part.max};
}

/// The share of `part`, from 0 to 1 across it, that lies within `kept`. The part may run backwards.
Area ShareWithin(const Area& part, const Area& kept) {
    Area share{{0, 0}, {1, 1}};
    for (int axis = 0; axis < 2; ++axis) {
        const float size = part.Size()[axis];
        // An axis without size keeps the full share from 0 to 1, as there is nothing to divide by.
        if (size == 0) continue;
        // A part from 0.5 to 1 within 0.1 to 0.9 gives -0.8 and 0.8, so its share is 0 to 0.8. A
        // part that runs backwards gives the two in reverse, hence the min and max below. A part
        // wholly outside ends with a minimum above its maximum, which AddPicture checks for.
        const float one = (kept.min[axis] - part.min[axis]) / size;
        const float other = (kept.max[axis] - part.min[axis]) / size;
        share.min[axis] = std::max(std::min(one, other), 0.0f);
        share.max[axis] = std::min(std::max(one, other), 1.0f);
    }
    return share;
}

}  // namespace

FramePainter::FramePainter(DrawList& list, Atlas& atlas, glm::ivec2 screenSize)
    : _list(list), _atlas(atlas), _screen{Vec2(0), screenSize}, _clip(_screen) {
    _list.Reset(screenSize, BLACK, BLACK);
}

void FramePainter::DrawPicture(const Placement& at, const Area& area, const Picture& picture, const Area& part,
                               Rgba tint) {
    // All pieces of a nine-slice picture share one raster, however far each is stretched.
    const bool isSlice = part != WHOLE && picture.Borders() != Picture::Slices{};
    // The atlas wants the size of the whole picture: if half its width fills 100 units, the whole
    // is 200 wide. The absolute value allows for parts that run backwards.
    const Vec2 extent = isSlice ? picture.NativeSize() : glm::abs(area.Size() / part.Size());
    AddPicture(MakeQuad(at, area, tint, Sprite::Dye::MULTIPLY), picture, part, extent * PixelsPerUnit(at));
}

void FramePainter::DrawSprite(const Placement& at, const Picture& picture, Rgba color, Sprite::Dye dye) {
    AddPicture(MakeQuad(at, {Vec2(-0.5f), Vec2(0.5f)}, color, dye), picture, WHOLE, PixelsPerUnit(at));
}

void FramePainter::Fill(const Placement& at, const Area& area, Rgba bottom, Rgba top) {
    if (std::max(bottom.a, top.a) < INVISIBLE_ALPHA) return;

    // Pulling the corners in is exact for an upright rectangle, and keeps a turned one within the clip.
    const Vec2 low = at.Apply(area.min);
    const Vec2 rise = at.yAxis * area.Size().y;
    const Vec2 across = at.xAxis * area.Size().x;
    // Upright means that neither axis leans. The test of rise.y also guards the division by it
    // below.
    const bool isUpright = rise.x == 0 && rise.y != 0 && across.y == 0;
    const bool cuts = isUpright || _clip != _screen;
    BeginTriangles();
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 uncut = low + across * corner.x + rise * corner.y;
        // A turned rectangle is left alone while the clip is the whole screen, since moving its
        // corners would bend it for nothing.
        const Vec2 position = cuts ? glm::min(glm::max(uncut, _clip.min), _clip.max) : uncut;
        // The colour follows the cut: if a rectangle 200 pixels high loses its lowest 50, its new
        // bottom edge takes the colour at 0.25, so the gradient does not shift.
        const float height = isUpright ? (position.y - low.y) / rise.y : corner.y;
        _vertices.push_back({position, 0, Lerp(Premultiplied(bottom), Premultiplied(top), height)});
    }

    // Nothing painted earlier can show through an opaque rectangle over the whole screen, so it
    // becomes the backdrop of a fresh list. The first and last vertices are opposite corners,
    // already cut to the clip, so a narrower clip fails this test.
    const bool hidesAll = isUpright && std::min(bottom.a, top.a) >= 1 &&
                          Area{_vertices.front().position, _vertices.back().position} == _screen;
    if (hidesAll) {
        _list.Reset(_screen.max, _vertices.front().color, _vertices.back().color);
    } else {
        DrawTriangles(RECTANGLE);
    }
}

void FramePainter::DrawText(const Placement& at, const TextLayout& text, const TextStyle& style, float alpha) {
    const Placement ems{at.origin, at.xAxis * style.size, at.yAxis * style.size};
    // At an opacity of 0.5 the letters get alpha 0.5, and a fully opaque outline gets 0.25.
    const float opacity = alpha * style.color.a;

    // The outline lies behind the letters too, so it fades sooner than they do.
    const Rgba outline = style.outline.WithAlpha(style.outline.a * opacity * opacity);
    // The dropped copy is as thick as the outline and goes in first, so that outline and letters
    // cover it.
    if (style.drop != 0)
        AddGlyphs({ems.Apply({0, -style.drop}), ems.xAxis, ems.yAxis}, text, style.outlineWidth, outline);
    AddGlyphs(ems, text, style.outlineWidth, outline);
    AddGlyphs(ems, text, 0, style.color.WithAlpha(opacity));
}

void FramePainter::DrawBall(const Placement& at, Rgba color, float gloss, float outline) {
    // The cross product of the axes is signed, so mirrored and collapsed placements fail the test
    // below. Written as a negated comparison, that test turns away NaN as well.
    const float area = at.xAxis.x * at.yAxis.y - at.xAxis.y * at.yAxis.x;
    if (color.a < INVISIBLE_ALPHA || !(area > SMALLEST_BALL_PIXELS)) return;

    _list.Add(BallQuad{at.origin, gloss, outline, at.xAxis, at.yAxis, color.WithAlpha(std::min(color.a, 1.0f))});
}

std::vector<FlatVertex>& FramePainter::BeginTriangles() {
    _vertices.clear();
    return _vertices;
}

// Leaves the source for the caller to fill in. The clip is copied, so a later Clip does not touch
// quads already made.
Quad FramePainter::MakeQuad(const Placement& at, const Area& area, Rgba color, Sprite::Dye dye) const {
    const Vec2 half = area.Size() / 2.0f;
    // When multiplying, (0.8, 0.6, 0.4) gives a grey of (0.4, 0.3, 0.2) and a white of the colour
    // itself. The halving reaches alpha too, so WithAlpha puts it back.
    const bool keepsWhite = dye == Sprite::Dye::SHADE;
    return {.center = at.Apply(area.Center()),
            .halfWidth = at.xAxis * half.x,
            .halfHeight = at.yAxis * half.y,
            .grey = (keepsWhite ? color : color * 0.5f).WithAlpha(std::min(color.a, 1.0f)),
            .white = keepsWhite ? Vec3(1) : Vec3(color.r, color.g, color.b),
            .clip = _clip};
}

void FramePainter::AddPicture(Quad quad, const Picture& picture, const Area& part, Vec2 wholePixels) {
    // Tested before the atlas is asked, so that a picture nobody can see requests no place there.
    if (quad.grey.a < INVISIBLE_ALPHA || !DrawList::Shows(quad)) return;
    const auto place = _atlas.Find(picture, wholePixels);
    if (!place) return;

    // The clear margins cost a software driver as much as the picture, so the quad shrinks to what is drawn.
    const Area share = ShareWithin(part, place->drawn);
    if (!glm::all(glm::lessThan(share.min, share.max))) return;
    // The centre has to move before the halves shrink. With centre 100, half width 40 and a share
    // of 0 to 0.5, the centre moves to 80 and the half width becomes 20, which covers 60 to 100,
    // the left half of the old 60 to 140.
    quad.center += quad.halfWidth * (share.min.x + share.max.x - 1) + quad.halfHeight * (share.min.y + share.max.y - 1);
    quad.halfWidth *= share.Size().x;
    quad.halfHeight *= share.Size().y;
    // The share lies within the part, and the part within the picture: a share of 0 to 0.8 of the
    // part 0.5 to 1 is 0.5 to 0.9 of the source.
    quad.source = PartOf(place->source, PartOf(part, share));
    _list.Add(quad);
}

void FramePainter::AddGlyphs(const Placement& at, const TextLayout& text, float thickening, Rgba color) {
    const Vec2 scale = PixelsPerUnit(at);
    const float pixelsPerEm = (scale.x + scale.y) / 2;
    if (color.a < INVISIBLE_ALPHA || !(pixelsPerEm >= 1)) return;

    // Half a pixel, measured in ems: 0.025 at 20 pixels per em.
    const float fringe = 0.5f / pixelsPerEm;
    // The cap keeps `unused` from going negative; thickening beyond GLYPH_SPREAD has no further
    // effect.
    const float reach = std::min(thickening + fringe, Atlas::GLYPH_SPREAD);
    const float slope = 2 * Atlas::GLYPH_SPREAD * pixelsPerEm;
    const float unused = Atlas::GLYPH_SPREAD - reach;
    for (const TextLayout::Glyph& placed : text.glyphs) {
        // A code without a glyph leaves a gap, since the other pens are already laid out.
        const auto& glyph = _atlas.Find(placed.code);
        if (!glyph) continue;

        // The box loses `unused` ems on each side, and the source must lose the same fraction or
        // the letter would be stretched. With 0.1 unused on a box 1 em wide, the source runs from
        // 0.1 to 0.9.
        const Vec2 trim = unused / glyph->box.Size();
        const Area box{placed.pen + glyph->box.min + unused, placed.pen + glyph->box.max - unused};
        Quad quad = MakeQuad(at, box, color, Sprite::Dye::MULTIPLY);
        quad.source = PartOf(glyph->source, {trim, 1.0f - trim});
        quad.contrast = {slope, reach * pixelsPerEm - slope / 2};
        _list.Add(quad);
    }
}

}  // namespace tindrel
