/*
 * Turns clicks and drags on the board into changes of the design. Press notes the cell as selected
 * and acts by the current tool: painting and erasing finish at once, while a pair or a lock takes
 * two presses, with the first cell kept in firstEnd between them. PullMarker stands apart from the
 * brush and bends the belt by moving a marker together with its neighbours.
 */
#include "editor/brush.h"

#include <utility>

#include <glm/common.hpp>

namespace tindrel {
namespace {

/// How many markers on either side follow one that is pulled.
constexpr int PULL_REACH = 3;
constexpr float MARKER_STEPS_PER_UNIT = 1000;

/// The colour of a shooter that could free a chain of this colour.
Configs::COLOR AnotherColor(const LevelFile& level, Configs::COLOR color) {
    // When no shooter has another colour, or there are none at all, the chain gets the colour that
    // was passed in.
    for (const Configs::COLOR other : level.ShooterColors()) {
        if (other != color) return other;
    }
    return color;
}

LevelElement NewElement(const LevelFile& level, ElementKind kind, Cell cell, Configs::COLOR color) {
    // Only the value that the kind's setting calls for is filled in; the others keep their
    // defaults.
    LevelElement element{.kind = kind, .cell = cell};
    if (element.IsShooter()) element.color = color;
    switch (RowOf(kind).setting) {
        case KindSetting::COUNT: element.count = RowOf(kind).newCount; break;
        case KindSetting::CHAIN_COLOR: element.chainColor = AnotherColor(level, color); break;
        case KindSetting::QUEUE: element.queue = {color}; break;
        case KindSetting::NONE:
        case KindSetting::OPEN_OR_SHUT: break;
    }
    return element;
}

}  // namespace

std::string_view Brush::Press(Design& design, Cell cell) {
    selected = cell;
    if (tool == Tool::PAIR || tool == Tool::LOCK) return Tie(design, cell);
    if (tool == Tool::PAINT) Paint(design, cell);
    if (tool == Tool::ERASE) design.Erase(cell);
    return {};
}

void Brush::Drag(Design& design, Cell cell) {
    // A tunnel is left out because painting over one adds a colour to its queue, so a drag could
    // fill it by accident. Pairs and locks need two separate clicks.
    if (tool == Tool::ERASE || (tool == Tool::PAINT && kind != ElementKind::TUNNEL)) Press(design, cell);
}

void Brush::Paint(Design& design, Cell cell) const {
    LevelElement* old = design.level.At(cell);
    // Another kind replaces the element and its values. The same kind is kept: a shooter changes
    // only its colour, so its count or chain survives, and a tunnel's queue grows by one until it
    // is full.
    if (!old || old->kind != kind) {
        design.Put(NewElement(design.level, kind, cell, color));
    } else if (old->IsShooter()) {
        old->color = color;
    } else if (kind == ElementKind::TUNNEL && std::ssize(old->queue) < LevelFile::MAX_QUEUE) {
        old->queue.push_back(color);
    }
}

std::string_view Brush::Tie(Design& design, Cell cell) {
    // Cleared at the start, so that every way out, a refusal included, forgets the first end. Only
    // a first press that unties nothing sets it again.
    const std::optional<Cell> first = std::exchange(firstEnd, std::nullopt);
    const auto untie = tool == Tool::PAIR ? &Design::RemovePair : &Design::RemoveLock;
    if (!design.CanTie(cell)) return "That takes a piglet, and one that is not in a box.";
    if (!first) {
        // A press on a cell that is tied already parts it and does not start a new tie.
        if (!(design.*untie)(cell)) firstEnd = cell;
        return {};
    }
    if (*first == cell) return {};
    if (tool == Tool::PAIR && !first->Touches(cell)) return "A pair must stand side by side.";

    // Either end may still be tied to some other cell, so both are freed before the new tie is
    // added.
    for (const Cell end : {*first, cell}) (design.*untie)(end);
    if (tool == Tool::PAIR) {
        design.level.pairs.push_back({*first, cell});
    } else {
        // The order of the clicks matters: the first cell holds the key and the second the lock.
        design.level.locks.push_back({*first, cell, color});
    }
    return {};
}

void PullMarker(BeltShape& belt, int marker, glm::vec2 offset) {
    const int count = static_cast<int>(belt.markers.size());
    // Keeps the two sides from meeting, so no marker is moved twice: with 5 markers the reach is
    // 2, and each moves once. The belt must have at least one marker.
    const int reach = std::min(PULL_REACH, (count - 1) / 2);
    for (int away = -reach; away <= reach; ++away) {
        // With a reach of 3 the pulled marker moves by the full offset, and its neighbours by
        // about 0.84, 0.5 and 0.16 of it.
        const float share =
            1 - glm::smoothstep(0.0f, static_cast<float>(reach + 1), std::abs(static_cast<float>(away)));
        // The loop is closed, and count is added to keep the remainder from going negative: marker
        // 0 with away at -3 among 12 gives 9.
        glm::vec2& point = belt.markers[(marker + away + count) % count];
        // The file holds no finer steps, and what is saved is to be what was seen.
        point = glm::round((point + offset * share) * MARKER_STEPS_PER_UNIT) / MARKER_STEPS_PER_UNIT;
    }
}

}  // namespace tindrel
