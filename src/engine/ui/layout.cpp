/*
 * Places children in a line and remembers which ones and how large, so that later changes can be
 * noticed.
 */
#include "engine/ui/layout.h"

namespace tindrel {
namespace {

Rect* RectToArrange(const Node& child) {
    return child.IsActiveSelf() ? child.Get<Rect>() : nullptr;
}

}  // namespace

void Layout::Arrange() {
    const int along = _direction == Direction::ROW ? 0 : 1;
    const float sign = _direction == Direction::ROW ? 1 : -1;

    _arranged.clear();
    // Offsets the one spacing too many that the loop adds. With no children it stays as it is,
    // hence the max below.
    float length = -_spacing;
    for (const Node* child : Self().Children()) {
        if (Rect* rect = RectToArrange(*child)) {
            _arranged.push_back({rect, rect->Size()});
            length += rect->Size()[along] + _spacing;
        }
    }
    if (FitsContent) {
        Vec2 size = Frame().Size();
        size[along] = std::max(length, 0.0f) + 2 * Padding;
        Frame().SetSize(size);
    }

    // In a row, sizes 100 and 50 with spacing 10 make a length of 160, a start of -80 and middles
    // at -30 and 55.
    float start = -length / 2;
    for (const Item& item : _arranged) {
        Vec2 middle = Frame().LocalArea().Center();
        middle[along] += sign * (start + item.size[along] / 2);
        item.rect->Self().SetLocalPosition({middle - item.rect->LocalArea().Center(), 0});
        start += item.size[along] + _spacing;
    }
}

void Layout::ArrangeIfChanged() {
    auto known = _arranged.begin();
    for (const Node* child : Self().Children()) {
        const Rect* rect = RectToArrange(*child);
        if (!rect) continue;
        // Position isn't compared, so moving a child doesn't cause a new arrangement, but
        // reordering does.
        if (known == _arranged.end() || known->rect != rect || known->size != rect->Size()) return Arrange();
        ++known;
    }
    if (known != _arranged.end()) Arrange();
}

}  // namespace tindrel
