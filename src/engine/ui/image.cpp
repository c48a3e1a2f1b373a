/*
 * Paints a plain fill when there is no picture, nine pieces when the picture has borders, and a
 * single quad otherwise. The fill amount trims the area from the right in each case. A picture
 * with neither borders nor a native size draws nothing.
 */
#include "engine/ui/image.h"

#include <array>

namespace tindrel {
namespace {

Area LeftPart(Area area, float fraction) {
    area.max.x = Lerp(area.min.x, area.max.x, fraction);
    return area;
}

Area Fitted(const Area& area, Vec2 shape) {
    // The tighter side decides: a 50 by 50 shape in a 200 by 100 area has room (4, 2) and comes
    // out 100 by 100, centred.
    const Vec2 room = area.Size() / shape;
    const Vec2 half = shape * std::min(room.x, room.y) * 0.5f;
    return {area.Center() - half, area.Center() + half};
}

}  // namespace

void Image::Paint(Painter& painter, const Placement& at, float alpha) const {
    const Rgba fade = WHITE.WithAlpha(alpha);
    const Area area = Frame().LocalArea();
    if (FillAmount <= 0 || Color.a <= 0) return;

    if (!_picture) {
        painter.Fill(at, LeftPart(area, FillAmount), Color * fade, TopColor.value_or(Color) * fade);
    } else if (_picture.Borders() != Picture::Slices{}) {
        PaintSliced(painter, at, LeftPart(area, FillAmount), Color * fade);
    } else if (const Vec2 native = _picture.NativeSize(); native.x > 0 && native.y > 0) {
        const Area shown = Stretches ? area : Fitted(area, native);
        // Area and picture are cut by the same fraction, so the picture is cropped and not
        // squeezed.
        painter.DrawPicture(at, LeftPart(shown, FillAmount), _picture, LeftPart({{0, 0}, {1, 1}}, FillAmount),
                            Color * fade);
    }
}

void Image::PaintSliced(Painter& painter, const Placement& at, const Area& area, Rgba tint) const {
    const Picture::Slices borders = _picture.Borders();
    const Vec2 low(borders.left, borders.bottom);
    const Vec2 high(borders.right, borders.top);
    const Vec2 native = _picture.NativeSize();

    // Where the borders do not fit they all shrink alike, so round corners stay round.
    const Vec2 room = area.Size() / glm::max(low + high, Vec2(1));
    // Side borders of 30 each in a width of 40 give 2/3, so each takes 20. The cap of 1 keeps
    // borders from growing in a large rectangle.
    const float scale = std::min({room.x, room.y, 1.0f});

    const std::array<Vec2, 4> cuts{area.min, area.min + low * scale, area.max - high * scale, area.max};
    // Fractions of the picture, left unscaled so that a shrunken border still shows all of its
    // part.
    const std::array<Vec2, 4> parts{Vec2(0), low / native, 1.0f - high / native, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [row, column](const std::array<Vec2, 4>& lines) {
                return Area{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            const Area piece = cell(cuts);
            // Absent borders and a middle squeezed to nothing leave empty pieces, which are
            // skipped.
            if (piece.Size().x > 0 && piece.Size().y > 0) painter.DrawPicture(at, piece, _picture, cell(parts), tint);
        }
    }
}

void Image::CopyTo(Node& node) const {
    Image& copy = node.Add<Image>(_picture, Color);
    copy.FillAmount = FillAmount;
    copy.Stretches = Stretches;
    copy.TopColor = TopColor;
}

}  // namespace tindrel
