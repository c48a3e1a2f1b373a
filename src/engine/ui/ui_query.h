#pragma once

/// What is on the screen, as a player sees and touches it. Points are pixels from the bottom left.

#include <vector>

#include "engine/core/math.h"

namespace tindrel {

class Control;
class Label;
class Node;
class TextField;

namespace UiQuery {

/// The topmost node that takes a pointer at that point; null when the pointer would reach the world.
Node* HitTest(Vec2 screenPoint);

inline bool IsOverUi(Vec2 screenPoint) {
    return HitTest(screenPoint) != nullptr;
}

template <class T>
struct Shown {
    T* widget;
    Vec2 center;
};

/// Those that are enabled, not faded out and have their middle on the screen, in drawing order. Being covered by
/// something else does not count.
std::vector<Shown<Label>> Labels();
std::vector<Shown<TextField>> TextFields();

/// Only the controls that have a name.
std::vector<Shown<Control>> Controls();

}  // namespace UiQuery
}  // namespace tindrel
