/*
 * Lays text out when it is first needed, keeps the result, and shrinks it to the rectangle when
 * painting.
 */
#include "engine/ui/label.h"

namespace tindrel {

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _layout.reset();
}

const TextLayout& Label::Layout() const {
    // Layouts are measured in multiples of the text size: 300 units at size 50 wrap at 6.
    const float wrapWidth = _lines == Lines::WRAPPED ? Frame().Size().x / _style.size : 0;
    if (!_layout || wrapWidth != _wrapWidth) _layout = LayOutText(_text, _style.align, wrapWidth);
    _wrapWidth = wrapWidth;
    return *_layout;
}

void Label::Paint(Painter& painter, const Placement& at, float alpha) const {
    if (_text.empty()) return;
    const Area area = Frame().LocalArea();
    const Vec2 wanted = PreferredSize();

    float fit = 1;
    for (int axis = 0; axis < 2; ++axis) {
        // Text of 400 by 50 in a rectangle of 200 by 100 gets 0.5, and both axes shrink alike.
        if (area.Size()[axis] > 0 && wanted[axis] > 0) fit = std::min(fit, area.Size()[axis] / wanted[axis]);
    }

    Vec2 middle = area.Center();
    if (_style.align == Align::LEFT) middle.x = area.min.x + wanted.x * fit / 2;
    if (_style.align == Align::RIGHT) middle.x = area.max.x - wanted.x * fit / 2;

    TextStyle style = _style;
    style.size *= fit;
    // The colour's own alpha goes into the last argument below, so here it is 1 and doesn't count
    // twice.
    style.color = style.color * Color.WithAlpha(1);
    painter.DrawText({at.Apply(middle), at.xAxis, at.yAxis}, Layout(), style, alpha * Color.a);
}

void Label::CopyTo(Node& node) const {
    node.Add<Label>(_text, _style, _lines).Color = Color;
}

}  // namespace tindrel
