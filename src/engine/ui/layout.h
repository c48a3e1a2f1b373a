#pragma once

#include <vector>

#include "engine/scene/roster.h"
#include "engine/ui/rect.h"

namespace tindrel {

/// Lines its active children up, centred in its rectangle: a row from the left or a column from the top. It acts at
/// the end of a frame in which a child came, went or changed size, so in between they are free to be animated.
class Layout final : public Widget, public Roster<Layout> {
public:
    enum class Direction { ROW, COLUMN };

    Layout(Direction direction, float spacing) : _direction(direction), _spacing(spacing) {}

    /// Gives the rectangle the length of the line, with `Padding` at both ends: the content of a scroll view.
    bool FitsContent = false;
    float Padding = 0;

    /// At once, whether or not anything has changed.
    void Arrange();
    void ArrangeIfChanged();

private:
    struct Item {
        Ref<Rect> rect;
        Vec2 size;
    };

    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    Direction _direction;
    float _spacing;
    std::vector<Item> _arranged;
};

}  // namespace tindrel
